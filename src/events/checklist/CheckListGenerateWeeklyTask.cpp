/*
 * Keeps the weekly counterpart of the daily list, with its own pool, reset and callbacks.
 * GenerateReward builds the pool if needed and fills an empty list; ResetWeekly empties it for the
 * next draw.
 */
#include "events/checklist/CheckListGenerateWeeklyTask.h"

#include "core/state/GameData.h"

namespace corvana {

void CheckListGenerateWeeklyTask::Init()
{
    using enum CheckListEnum;
    using enum CheckListGroupEnum;
    // Seven times the daily ranges: 10 to 30 becomes 70 to 210.
    static constexpr CheckListReward fragmentsByBand[] = {
        {CollectFragments, Collect, 70, 210},
        {CollectFragments, Collect, 175, 350},
        {CollectFragments, Collect, 210, 420},
        {CollectFragments, Collect, 280, 490},
    };
    checkListRewards = {
        {WatchAd, Ads, 12, 25},
        fragmentsByBand[FragmentBand()],
        {CreateGear, Create, 7, 20},
        {KillMonster, NoGroup, 70, 350},
        {OpenChest, NoGroup, 15, 25},
        {SpinWheel, NoGroup, 7, 21},
        {Login7, NoGroup, 7, 7},
        {FlyReward, Fly, 35, 70},
        {DisembleGear, NoGroup, 7, 14},
        {CollectMeat, Collect, 3500, 35000},
        {CollectMoney, Collect, 3500, 35000},
        {SpendMeat, Spend, 2000, 7000},
        {SpendMoney, Spend, 4000, 10000},
    };
    if (EggTasksAllowed()) {
        checkListRewards.push_back({CollectEggs, Collect, 5, 15});
        checkListRewards.push_back({HatchEggs, Create, 5, 15});
    }
    init = true;
}

// A list that is already there is left as it is, and no login is counted then.
void CheckListGenerateWeeklyTask::GenerateReward()
{
    if (!init)
        Init();
    if (!GameData.Weekly.empty())
        return;
    GameData.Weekly = DrawTasks(GameData.WeeklyMax);
    // The first day of the week counts as a login too.
    UpdateTask(CheckListEnum::Login7, 1);
}

void CheckListGenerateWeeklyTask::ResetWeekly()
{
    GameData.Weekly.clear();
    // Goes together with clearing the tasks, or chests collected last week would stay collected.
    GameData.WeeklyGlobal.assign(CheckListChestCount, ChestState::Locked);
}

void CheckListGenerateWeeklyTask::UpdateTask(CheckListEnum type, const Decimal& value)
{
    for (const CheckListEnum kind : KindsAdvancedBy(type)) {
        if (SimpleTask* task = FindTask(GameData.Weekly, kind))
            Advance(*task, value, onTaskComplete, onTaskUpdate);
    }
}

} // namespace corvana
