/*
 * Checks how the daily and weekly task lists are drawn, how a report moves their tasks and
 * achievements, and what a finished task pays. Both lists live in GameData, where the generators
 * fill them and UpdateTask changes them, so tests either let them be drawn or write them by hand.
 * A report enters through the daily generator's UpdateTask and from there also reaches the weekly
 * list and the achievements.
 */
#include "core/text/Language.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "events/checklist/CheckListTaskReward.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using enum CheckListEnum;
using testing::ElementsAre;

class CheckListRules : public RulesTest {
protected:
    static void Report(CheckListEnum type, Decimal value) { CheckListGenerateDailyTask::UpdateTask(type, value); }

    /// Every target that many days (or weeks) drew for each kind.
    static std::map<CheckListEnum, std::set<int>> DrawTargets(int level, const std::vector<SimpleTask>& list)
    {
        // The level must be set before drawing, because the targets depend on it.
        GameData.Level = level;
        CheckListGenerateDailyTask daily;
        CheckListGenerateWeeklyTask weekly;
        std::map<CheckListEnum, std::set<int>> targets;
        // A thousand rounds make it practically certain that each possible target turns up, so
        // tests can compare the exact set.
        for (int round = 0; round < 1000; ++round) {
            // Each list is reset first, since GenerateReward leaves a list that already has tasks
            // as it is.
            daily.ResetDaily();
            daily.GenerateReward();
            weekly.ResetWeekly();
            weekly.GenerateReward();
            // The list parameter refers to the list in GameData, so it shows the new draw in each
            // round.
            ExpectWellFormed(list);
            for (const SimpleTask& task : list)
                targets[task.Type].insert(task.Count.ToInt());
        }
        return targets;
    }

    // A drawn list has five different kinds worth 100 points together, and at most one of them
    // collects meat, money or fragments. A failed ASSERT leaves just this helper, so the caller's
    // rounds go on.
    static void ExpectWellFormed(const std::vector<SimpleTask>& list)
    {
        std::set<CheckListEnum> kinds;
        int points = 0;
        for (const SimpleTask& task : list) {
            kinds.insert(task.Type);
            points += task.Points;
            ASSERT_GE(task.Points, 0);
            // The login task starts at 1, because the day it is drawn already counts.
            ASSERT_EQ(task.Current, task.Type == Login7 ? 1 : 0);
            ASSERT_FALSE(Language::Load(task.Title).isEmpty());
        }
        ASSERT_EQ(kinds.size(), 5u);
        ASSERT_EQ(points, 100);
        ASSERT_LE(kinds.count(CollectMeat) + kinds.count(CollectMoney) + kinds.count(CollectFragments), 1u);
    }
};

TEST_F(CheckListRules, TargetsAreRoundAndFollowTheLevel)
{
    auto beginner = DrawTargets(2, GameData.Daily);
    EXPECT_FALSE(beginner.contains(CollectEggs) || beginner.contains(HatchEggs));
    // The set is sorted, so the order here is ascending. Low levels step by 5, while level 81
    // steps by 10.
    EXPECT_THAT(beginner[CollectFragments], ElementsAre(10, 15, 20, 25, 30));
    EXPECT_THAT(DrawTargets(81, GameData.Daily)[CollectFragments], ElementsAre(40, 50, 60, 70));

    auto weekly = DrawTargets(3, GameData.Weekly);
    EXPECT_THAT(weekly[WatchAd], ElementsAre(10, 15, 20, 25));
    EXPECT_THAT(weekly[Login7], ElementsAre(7));
    // Hatching is left out of the daily list at level 2 but can be drawn for the week at level 3.
    EXPECT_TRUE(weekly.contains(HatchEggs));
}

TEST_F(CheckListRules, ASavedListIsNeverToppedUp)
{
    // One task is fewer than a drawn list has, yet it must stay alone, and its login isn't counted
    // again.
    GameData.Daily = GameData.Weekly = {TaskOf(Login7)};
    CheckListGenerateDailyTask().GenerateReward();
    CheckListGenerateWeeklyTask().GenerateReward();
    EXPECT_EQ(GameData.Daily.size(), 1u);
    ASSERT_EQ(GameData.Weekly.size(), 1u);
    EXPECT_EQ(GameData.Weekly[0].Current, 0);
}

TEST_F(CheckListRules, AReportBeforeTheDailyListExistsIsDropped)
{
    GameData.Weekly = {TaskOf(WatchAd)};
    // With an empty daily list the whole report is lost, including its weekly and achievement
    // share.
    Report(WatchAd, 1);
    EXPECT_EQ(GameData.Weekly[0].Current, 0);
    EXPECT_EQ(achievements.Find(AchievementEnum::WatchAd)->Current, 0);
}

TEST_F(CheckListRules, BuildingAnythingAlsoCountsAsGearOnce)
{
    // One shield finishes the first task and brings gear to 1 of 2, so completion is announced
    // once.
    GameData.Daily = {TaskOf(CreateShield, 1), TaskOf(CreateGear, 2)};
    GameData.Weekly = {TaskOf(CreateGear)};
    int completions = 0;
    CheckListGenerateDailyTask::onTaskComplete.Add(&wallet, [&] { ++completions; });

    Report(CreateShield, 1);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameData.Daily[1].Current, 1);
    EXPECT_EQ(GameData.Weekly[0].Current, 1);
}

TEST_F(CheckListRules, OnlyTheDailyTaskStopsCountingOnceClaimed)
{
    SimpleTask claimed = TaskOf(SpinWheel, 1);
    claimed.Claimed = true;
    // The weekly copy is marked as claimed too, yet it goes on counting, as does the achievement.
    GameData.Daily = GameData.Weekly = {claimed};
    Report(SpinWheel, 3);
    EXPECT_EQ(GameData.Daily[0].Current, 0);
    EXPECT_EQ(GameData.Weekly[0].Current, 3);
    EXPECT_EQ(achievements.Find(AchievementEnum::WheelOfFortune)->Current, 3);
}

TEST_F(CheckListRules, AReportReachesBothTasksAndOnlyItsOwnAchievement)
{
    using Goal = AchievementEnum;
    // Kinds that are not listed here must leave the achievements at zero.
    const std::map<CheckListEnum, Goal> goals{
        {WatchAd, Goal::WatchAd},
        {KillMonster, Goal::KillMonster},
        {CollectMoney, Goal::CollectMoney},
        {CollectMeat, Goal::CollectMeat},
        {OpenChest, Goal::OpenChest},
        {CollectFragments, Goal::CollectFragment},
        {SpinWheel, Goal::WheelOfFortune},
        {OnlineTime, Goal::Online},
        {MarketplaceSold, Goal::MarketplaceSold},
        {MarketplaceBuy, Goal::MarketplaceBuy},
        {CollectEggs, Goal::CollectEggs},
        {HatchEggs, Goal::HatchEggs},
    };
    // The loop relies on HatchEggs having the highest number; a kind placed after it would not be
    // visited.
    for (int number = 0; number <= static_cast<int>(HatchEggs); ++number) {
        SCOPED_TRACE(number);
        const auto kind = static_cast<CheckListEnum>(number);
        GameData.Daily = GameData.Weekly = {TaskOf(kind)};
        // Starts the counts again for each kind; otherwise the 3 from an earlier report would
        // still be there.
        achievements.InitializeAchievements();
        Report(kind, 3);
        EXPECT_EQ(GameData.Daily[0].Current, 3);
        EXPECT_EQ(GameData.Weekly[0].Current, 3);
        for (const Achievement& goal : achievements.achievementsDict)
            EXPECT_EQ(goal.Current, goals.contains(kind) && goals.at(kind) == goal.ID ? 3 : 0);
    }
}

TEST_F(CheckListRules, EveryRewardIsPaidWithThePoints)
{
    using Reward = CheckListTaskRewardEnum;
    using Row = RewardTypeEnum;
    // This task shows that an egg received as a reward is itself reported as collected.
    GameData.Daily = {TaskOf(CollectEggs)};
    // The count isn't always an amount: 15 for time gives one 15-minute stone, and an egg is paid
    // even with 0.
    for (auto [reward, count, row] : {std::tuple{Reward::Meat, 100, Row::Meat},
                                      {Reward::Dollars, 200, Row::Money},
                                      {Reward::Rubies, 5, Row::Ruby},
                                      {Reward::Time, 15, Row::Time},
                                      {Reward::Egg, 0, Row::Egg},
                                      {Reward::FragmentRare, 5, Row::Card}}) {
        const RewardRows rows = CheckListTaskReward::GetReward({.Points = 10, .reward = reward, .rewardCount = count});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].RewardType, row);
        EXPECT_EQ(rows[1].RewardType, Row::Point);
    }
    EXPECT_EQ(wallet.Meat(), 100);
    EXPECT_EQ(wallet.Money(), 200);
    EXPECT_EQ(wallet.Rubies(), 5);
    // Six rewards with 10 points each.
    EXPECT_EQ(wallet.Points(), 60);
    EXPECT_TRUE(wallet.HasEnoughCurrency(BacpackItemEnum::Time15, 1));
    EXPECT_TRUE(wallet.HasEnoughCurrency(BacpackItemEnum::EggCommon, 1));
    EXPECT_EQ(GameData.Daily[0].Current, 1);
}

} // namespace
} // namespace corvana
