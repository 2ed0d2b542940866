/*
 * Plays the click sound and starts the deletion in its service, without awaiting the result.
 */
#include "shell/account/ViewConfirmDelete.h"

#include "shell/account/AccountDeletion.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewConfirmDelete::Delete()
{
    SoundManager::Play(SoundManager::Click);
    AccountDeletion::Instance->Delete();
}

} // namespace corvana
