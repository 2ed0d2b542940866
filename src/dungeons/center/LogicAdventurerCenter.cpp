/*
 * Ends a travelling expedition once its time is up and recomputes GameData.expeditionCount, both
 * when a game is loaded and on a one-second timer. Each path settles the count before it calls
 * SetShopCounterBox.
 */
#include "dungeons/center/LogicAdventurerCenter.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "dungeons/expeditions/Expedition.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "social/friends/ServerFriends.h"

namespace corvana {

namespace {

void EndExpeditionIfDue()
{
    // EndIfDue gives true only on the change from Travel to EndTravel, so this runs once per
    // journey at most.
    if (Expedition::EndIfDue())
        GameData.expeditionCount = 1;
}

/// The badge invites the player to the next journey, so it shows only while there is meat for one.
void CountExpeditionBadge()
{
    // The price is read anew at each count, since it rises with the expedition's level.
    const bool affordable = CurrencyManager::Instance->Meat() >= Expedition::MeatPrice();
    GameData.expeditionCount = !Expedition::Is(ExpeditionStatusEum::Travel) && affordable ? 1 : 0;
}

} // namespace

LogicAdventurerCenter::LogicAdventurerCenter()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { HandleGameLoaded(); });
    Clock::Every(this, 1, [this] { UpdateGUI(); });
}

void LogicAdventurerCenter::HandleGameLoaded()
{
    CountExpeditionBadge();
    EndExpeditionIfDue();
    Game::Instance->SetShopCounterBox();
    if (!GameData.userID.isEmpty())
        ServerFriends::CheckInvitations();
}

void LogicAdventurerCenter::UpdateGUI()
{
    EndExpeditionIfDue();
    CountExpeditionBadge();
    Game::Instance->SetShopCounterBox();
}

} // namespace corvana
