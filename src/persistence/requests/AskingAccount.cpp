#include "persistence/requests/AskingAccount.h"

#include "core/state/GameData.h"
#include "persistence/save/GameSaveManager.h"

namespace corvana {

AskingAccount::AskingAccount() : userID_(GameData.userID) {}

bool AskingAccount::IsGone() const
{
    // A deleted account keeps its id until the game has quit, but is saved no more.
    return userID_ != GameData.userID || GameSaveManager::Instance->HasStopped();
}

} // namespace corvana
