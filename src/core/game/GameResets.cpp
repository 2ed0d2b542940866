/*
 * Renews what is limited by day or by week: task lists, free spins, ad limits, flying rewards and
 * the dungeon. Both updates reset their task list before generating its reward, and they write the
 * new values straight into GameData, whatever was left over.
 */
#include "core/game/Game.h"

#include "core/state/GameData.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "events/weaponry/WARewards.h"
#include "events/wheel/ShowSpinOfWheel.h"
#include "inventory/items/BackpackManager.h"
#include "shell/ads/AdManager.h"

namespace corvana {

namespace {

void RenewFlyingRewards()
{
    GameData.maxDollar = 5;
    GameData.maxMeat = 4;
    GameData.maxRubby = 2;
    GameData.maxGear = 2;
    GameData.maxFragmentRare = 1;
    GameData.maxFragmentEpic = 1;
    GameData.fliesWithAdsLimit = 15;
    GameData.fliesWithoutAdsLimit = 15;
    // Limits and used counts are renewed together, so the full 15 of each kind are available
    // again.
    GameData.fliesWithAdsUsed = 0;
    GameData.fliesWithoutAdsUsed = 0;
}

} // namespace

void Game::DailyUpdate()
{
    checkListGenerateRewand->ResetDaily();
    checkListGenerateRewand->GenerateReward();
    // The login is credited after the daily reset, so it counts for the new list; the weekly task
    // gains one with each daily update.
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::LoginOne, 1);
    CheckListGenerateWeeklyTask::UpdateTask(CheckListEnum::Login7, 1);

    GameData.freeSpin = 6;
    ShowSpinOfWheel::Instance->Init();
    GameData.freeChestAd = 1;
    GameData.ShopFragment.clear();
    GameData.trainAd = 5;
    GameData.CalendarNewDay = 1;
    RenewFlyingRewards();
    AdManager::Instance->dailyAds = 0;
    if (GameData.wAData)
        WARewards::RenewPackages(*GameData.wAData);
}

void Game::WeeklyUpdate()
{
    checkListGenerateRewandWeekly->ResetWeekly();
    checkListGenerateRewandWeekly->GenerateReward();

    for (const BackpackPtr& item : BackpackManager::Instance->itemsInBackpack) {
        // Items outside the cave keep their HerosID.
        if (item->IsInCave())
            item->HerosID = 0;
    }
    GameData.Dungeon = Dungeon();
}

} // namespace corvana
