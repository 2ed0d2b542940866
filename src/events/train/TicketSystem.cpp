/*
 * Pays one lucky train ticket at level 40, 50, 60 and so on, and remembers the last level paid.
 */
#include "events/train/TicketSystem.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

void TicketSystem::CheckForTicketReward(int currentLevel)
{
    // With 50 stored, a call at 50 or 55 returns here, and 60 pays again.
    if (currentLevel < MINIMUM_LEVEL || currentLevel % 10 != 0 || currentLevel <= GameData.lastTicketLevel)
        return;
    Log::Info(QString("Przyznano bilet! Aktualny poziom: %1").arg(GameData.lastTicketLevel));
    RewardListManager::Instance->ShowRewards({{.RewardType = RewardTypeEnum::Ticket, .Value = 1}});
    BackpackManager::Instance->AddConsumable(1, BacpackItemEnum::TrainTicket);
    ++GameData.trainTicket;
    GameData.lastTicketLevel = currentLevel;
}

} // namespace corvana
