/*
 * Sets up the pool of daily tasks and spreads each progress report over three places: the daily
 * list, the achievements and the weekly list. Init builds the pool, ResetDaily empties the list,
 * and GenerateReward fills it again from the pool. UpdateTask is static and works on GameData, so
 * features can report without an instance.
 */
#include "events/checklist/CheckListGenerateDailyTask.h"

#include "core/state/GameData.h"
#include "events/achievements/AchievementManager.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"

namespace corvana {

namespace {

// A kind that is not listed here moves no achievement.
constexpr std::pair<CheckListEnum, AchievementEnum> ForwardedKinds[] = {
    {CheckListEnum::WatchAd, AchievementEnum::WatchAd},
    {CheckListEnum::KillMonster, AchievementEnum::KillMonster},
    {CheckListEnum::CollectMoney, AchievementEnum::CollectMoney},
    {CheckListEnum::CollectMeat, AchievementEnum::CollectMeat},
    {CheckListEnum::OpenChest, AchievementEnum::OpenChest},
    {CheckListEnum::MarketplaceSold, AchievementEnum::MarketplaceSold},
    {CheckListEnum::MarketplaceBuy, AchievementEnum::MarketplaceBuy},
    {CheckListEnum::CollectEggs, AchievementEnum::CollectEggs},
    {CheckListEnum::HatchEggs, AchievementEnum::HatchEggs},
    {CheckListEnum::CollectFragments, AchievementEnum::CollectFragment},
    {CheckListEnum::SpinWheel, AchievementEnum::WheelOfFortune},
    {CheckListEnum::OnlineTime, AchievementEnum::Online},
};

void SetAchievement(CheckListEnum type, const Decimal& value)
{
    if (!AchievementManager::Self)
        return;
    for (const auto& [kind, achievement] : ForwardedKinds) {
        if (kind == type)
            AchievementManager::Self->AddAchievement(achievement, value.ToBig());
    }
}

} // namespace

void CheckListGenerateDailyTask::Init()
{
    using enum CheckListEnum;
    using enum CheckListGroupEnum;
    static constexpr CheckListReward fragmentsByBand[] = {
        {CollectFragments, Collect, 10, 30},
        {CollectFragments, Collect, 25, 50},
        {CollectFragments, Collect, 30, 60},
        {CollectFragments, Collect, 40, 70},
    };
    // Each row gives kind, group, least and greatest target. A list gets at most one task of a
    // group, while NoGroup rows do not exclude each other. The five groups and five NoGroup rows
    // allow ten tasks; DrawTasks throws if DailyMax asks for more.
    checkListRewards = {
        {WatchAd, Ads, 3, 3},          fragmentsByBand[FragmentBand()],   {CreateGear, Create, 1, 2},
        {CreateHammer, Create, 1, 1},  {CreateKnife, Create, 1, 1},       {CreatePet, Create, 1, 1},
        {CreateSword, Create, 1, 1},   {CreateShield, Create, 1, 1},      {KillMonster, NoGroup, 10, 50},
        {OpenChest, NoGroup, 2, 4},    {SpinWheel, NoGroup, 1, 4},        {WatchFlyReward, Ads, 2, 5},
        {LoginOne, NoGroup, 1, 1},     {FlyRewardMoney, Fly, 1, 4},       {FlyReward, Fly, 5, 10},
        {DisembleGear, NoGroup, 1, 3}, {CollectMeat, Collect, 500, 5000}, {CollectMoney, Collect, 500, 5000},
        {SpendMeat, Spend, 500, 2000}, {SpendMoney, Spend, 500, 5000},
    };
    if (EggTasksAllowed()) {
        checkListRewards.push_back({CollectEggs, Collect, 1, 3});
        checkListRewards.push_back({HatchEggs, Create, 1, 2});
    }
    init = true;
}

// Does not build the pool itself: Init or ResetDaily must have run before, since drawing from an
// empty pool throws.
void CheckListGenerateDailyTask::GenerateReward()
{
    if (GameData.Daily.empty())
        GameData.Daily = DrawTasks(GameData.DailyMax);
}

void CheckListGenerateDailyTask::ResetDaily()
{
    // Builds the pool only the first time. After a level gain it keeps its old fragment band and
    // egg rule until Init is called again.
    if (!init)
        Init();
    // Leaves the list empty, so reports are dropped until GenerateReward has run.
    GameData.Daily.clear();
    GameData.DailyGlobal.assign(CheckListChestCount, ChestState::Locked);
    GameData.DailyNew = true;
}

void CheckListGenerateDailyTask::UpdateTask(CheckListEnum type, const Decimal& value)
{
    if (GameData.Daily.empty())
        return;
    // A CreateSword report also advances a CreateGear task. Claimed tasks no longer move.
    for (const CheckListEnum kind : KindsAdvancedBy(type)) {
        if (SimpleTask* task = FindTask(GameData.Daily, kind); task && !task->Claimed)
            Advance(*task, value, onTaskComplete, onTaskUpdate);
    }
    SetAchievement(type, value);
    // Passes on the kind as reported, because the weekly side does its own widening. Handing over
    // each widened kind would count CreateGear twice.
    CheckListGenerateWeeklyTask::UpdateTask(type, value);
}

} // namespace corvana
