/*
 * Plays through the daily task list, the calendar, the achievements and the events panel by
 * clicking as a player would. Progress is written into GameData or reported to the managers, then
 * the panels are opened and rewards claimed one display at a time. JumpClock and Restart move the
 * time on, since most of these rules depend on the day. A reward display has to be cleared by
 * ClaimRewards before the test goes on with the panel.
 */
#include "core/game/Game.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/achievements/OpenAchievements.h"
#include "events/calendar/OpenCalendar.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/OpenCheckList.h"
#include "events/package/LoadEvent.h"
#include "events/package/OpenEvents.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "shell/menu/LowerMenu.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

using testing::ElementsAre;

class DailyActivities : public GameTest {
protected:
    static constexpr int OneDay = 24 * 3600;

    // The reward kind keeps its default, so a claimed task pays 100 meat.
    static SimpleTask TaskOf(CheckListEnum type, int points, int current, int count)
    {
        return {.Type = type, .Title = {}, .Points = points, .Count = count, .Current = current, .rewardCount = 100};
    }

    /// A day's two rewards each open a display.
    void ClaimDay(int number)
    {
        Click(QString("day%1").arg(number));
        ClaimRewards();
        // The second display is claimed just when it is there, because a day can have a single
        // reward.
        if (Shows("ViewRewardList"))
            Click("ViewRewardList/claim");
    }
};

TEST_F(DailyActivities, ClaimedTasksOpenChestsUntilTheDayTurns)
{
    using enum CheckListEnum;
    StartAt(24);
    GameData.Daily = {TaskOf(OpenChest, 25, 1, 2), TaskOf(SpinWheel, 15, 3, 3), TaskOf(CollectMeat, 20, 340, 1500),
                      TaskOf(CreateSword, 30, 0, 1), TaskOf(FlyReward, 10, 2, 5)};
    GameData.Weekly = {TaskOf(OpenChest, 15, 0, 20), TaskOf(HatchEggs, 85, 4, 4)};
    CheckListGenerateDailyTask::UpdateTask(OpenChest, 1);
    // Ready to claim are the chest task, which the report has just brought to 2 of 2, the wheel
    // task, and the weekly hatching task.
    EXPECT_EQ(Find("checkListButton").property("count").toInt(), 3);
    Screenshot("MainScreen-daily");

    Click("checkListButton");
    // Finished tasks stand at the top and claimed ones sink to the end. The first claim gives 25
    // points, enough for the chest at 20 but not for the one at 40.
    Click("task[0]/claimTask");
    ClaimRewards();
    EXPECT_EQ(CurrencyManager::Instance->Meat(), 100);
    EXPECT_TRUE(Shows("task[4]/claimed"));
    EXPECT_TRUE(IsEnabled("chest20"));
    EXPECT_FALSE(IsEnabled("chest40"));

    // These are the player's own points, which the chest pays into; the list's points, which open
    // chests, are separate.
    const Decimal points = GameData.Points;
    Click("chest20");
    ClaimRewards();
    EXPECT_EQ(GameData.Points, points + 250);
    EXPECT_FALSE(IsEnabled("chest20"));
    // The wheel task has moved up to the first place; its 15 points make 40.
    Click("task[0]/claimTask");
    ClaimRewards();
    EXPECT_TRUE(IsEnabled("chest40"));
    Screenshot();

    Click("tab1");
    EXPECT_EQ(TextOf("task[0]/taskPoints"), "37");
    Click("task[1]/claimTask");
    ClaimRewards();
    Click("chest80");
    ClaimRewards();
    using enum ChestState;
    // 85 points open four of the five chests. Taking the one at 80 leaves the three before it
    // available, so the order of collecting is free.
    EXPECT_THAT(GameData.WeeklyGlobal, ElementsAre(Available, Available, Available, Collected, Locked));

    // The day turns while the panel is open, so the panel must refresh itself as well as the saved
    // data.
    JumpClock(OneDay);
    EXPECT_EQ(TextOf("OpenCheckList/points"), "0");
    EXPECT_FALSE(Shows("claimed"));
    EXPECT_THAT(GameData.DailyGlobal, testing::Each(Locked));
    EXPECT_FALSE(GameData.DailyNew);
}

TEST_F(DailyActivities, TheCalendarOpensADayEachNoonAndStartsAgainAfterTheNinth)
{
    using enum CalendarRewardEnum;
    StartAt(9, [] {
        GameData.CalendarRewards.assign(9, R1);
        // The second list is one entry short, so the ninth day pays just its first reward.
        GameData.CalendarRewardsP = {R1, R1, R1, R1, R1, R1, R1, EggRare};
    });
    EXPECT_TRUE(Find("calendarButton").property("alert").toBool());
    Click("calendarButton");
    for (int day = 1; day <= 9; ++day) {
        if (day == 5)
            Screenshot();
        // On day 9 this wraps round to day 1, which must stay closed until the next day.
        EXPECT_FALSE(IsEnabled(QString("day%1").arg(day % 9 + 1))) << day;
        // Day 3 is left unclaimed to show that a missed day stays at 0 and doesn't hold up the
        // later ones.
        if (day != 3)
            ClaimDay(day);
        if (day < 9)
            JumpClock(OneDay);
    }
    EXPECT_THAT(GameData.CalendarDays, ElementsAre(1, 1, 0, 1, 1, 1, 1, 1, 1));
    // Eight claimed days give 8 from the first list and 6 from the second, where day 8 holds the
    // egg.
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 14);
    const BackpackPtr egg = BackpackManager::Instance->FindOwned(BacpackItemEnum::EggRare);
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->Fragments, 1);
    EXPECT_EQ(egg->Stars, 0);

    JumpClock(OneDay);
    EXPECT_TRUE(IsEnabled("day1"));
    // The new round has a second reward for all nine days.
    EXPECT_EQ(GameData.CalendarRewardsP.size(), 9U);

    ClaimDay(1);
    Click("OpenCalendar/close");
    // An absence longer than a round starts the calendar again from today, though day 1 had been
    // claimed.
    Restart(20 * OneDay);
    EXPECT_TRUE(Find("calendarButton").property("alert").toBool());
    Click("calendarButton");
    EXPECT_TRUE(IsEnabled("day1"));
    EXPECT_EQ(GameData.calendarStartTime.Date(), Clock::UtcNow().Date());
}

TEST_F(DailyActivities, AnAchievementPaysOneStarAPress)
{
    StartAt(3, [] {
        GameData.achievementPoints = 445;
        GameData.GlobalMonsterKills = 640;
        GameData.GlobalDollars = 3200;
    });
    AchievementManager::Self->AddAchievement(AchievementEnum::TapMonster, 12'000);
    AchievementManager::Self->AddAchievement(AchievementEnum::Online, 1500);
    Pass(1);
    Click("lord");
    Click("achievements");
    Pass(0.3);
    EXPECT_EQ(Panel<OpenAchievements>()->BadgeSprites().count("badges/first"), 4);
    EXPECT_EQ(Panel<OpenAchievements>()->BadgeSprites().back(), "");

    Click("achievement0/collect");
    // 12,000 taps are worth two stars, and a press collects one, so the mark stays up until the
    // second press.
    EXPECT_TRUE(GameData.LordNewAchievement);
    Pass(2);
    // The star adds 5 to the 445 points, and at 450 the first badge changes.
    EXPECT_EQ(TextOf("OpenAchievements/points"), "x450");
    EXPECT_EQ(Panel<OpenAchievements>()->BadgeSprites().front(), "badges/second");
    Screenshot();

    Click("achievement0/collect");
    EXPECT_FALSE(IsEnabled("achievement0/collect"));
    EXPECT_EQ(TextOf("achievement0/progress"), "12K/75K");
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 10);
    EXPECT_FALSE(GameData.LordNewAchievement);
}

TEST_F(DailyActivities, TheEventsPanelCountsDownAndSwapsTheMonster)
{
    StartAt(6);
    // The package carries every text in each language, as the server sends it.
    const EventData::Translations title = {{{"en", "The Ember King"}, {"pl", "Płomienny Król"}}};
    const EventData::Translations description = {
        {{"en", "An ancient dragon has woken beneath the mountain. All lords strike the same foe!"},
         {"pl", "Pod górą zbudził się pradawny smok. Wszyscy lordowie walczą z jednym wrogiem!"}}};
    // The event's fields are filled in before the panel opens, with the texts already chosen for
    // the current language.
    GameData.eventTitle = LoadEvent::GetLocalizedText(title, GameData.Language);
    GameData.eventDesc = LoadEvent::GetLocalizedText(description, GameData.Language);
    GameData.eventLogo = "scenes/expedition";
    GameData.eventMonster = "monsters/17";
    GameData.eventEnd = Clock::UtcNow().AddHours(26.5);
    LowerMenu::Instance->OpenEventPanel();
    Settle();
    EXPECT_EQ(TextOf("eventTitle"), GameData.eventTitle);
    // 26.5 hours are 1 day and 2 hours; the half hour isn't shown.
    EXPECT_EQ(TextOf("OpenEvents/timer"), "1D 2H");
    Screenshot();

    Click("OpenEvents/start");
    // Starting the event hides the ordinary monster and puts the event's one in its place.
    EXPECT_FALSE(GameData.ShowMonster);
    EXPECT_TRUE(Shows("eventMonster"));
}

} // namespace
} // namespace corvana
