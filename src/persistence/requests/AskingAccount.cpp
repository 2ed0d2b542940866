#include "persistence/requests/AskingAccount.h"

#include "core/state/GameData.h"
#include "persistence/save/GameSaveManager.h"

namespace corvana {

AskingAccount::AskingAccount() : userID_(GameData.userID) {}

bool AskingAccount::IsGone() const
{
    // A deleted account keeps its id until the game has quit, but is saved no more.
    const GameSaveManager* saves = GameSaveManager::Instance;
    return userID_ != GameData.userID || (saves && saves->HasStopped());
}

} // namespace corvana
