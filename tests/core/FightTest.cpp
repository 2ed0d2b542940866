/*
 * Plays fights through the running game and checks hits, kills, pay, bosses and the way from one
 * monster to the next. A test starts from StartWeakAt, acts through taps and clicks, and lets game
 * time go by with Pass or Skip. It then reads GameData, the wallet and the named items on the
 * screen. Many steps depend on whether a banner, pause or slide is still running, so the lengths
 * of the waits are part of what is tested.
 */
#include "core/fight/MonsterLogic.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "support/GameTest.h"
#include "support/Screen.h"

#include <QTest>

#include <ctime>

namespace corvana {
namespace {

using testing::Contains;

class Fight : public GameTest {
protected:
    // Levels count from 0 here and from 1 on the screen. Level 5 takes rows 46 to 56: ten
    // monsters, then the boss.
    static constexpr int BossOfLevel5 = 56;

    /// Begins at a row of the table with a tap of 10, no automatic hit and no critical hits.
    void StartWeakAt(int position)
    {
        StartAt(30);
        GameData.Damage = 10;
        GameData.DPS = 0;
        GameData.Critical = 0;
        // The row must be set before InitMonster, which sets up the fight from it.
        GameData.globalSubLevel = position;
        Logic().InitMonster();
        Game::Instance->UpdateUI();
        Pass(2);
    }

    void Slay()
    {
        // Raises the damage to exactly the remaining hit points for a single tap, so the monster
        // must be alive. The old damage comes back afterwards.
        const Decimal damage = std::exchange(GameData.Damage, GameData.currentMonsterHP);
        Tap("monster");
        GameData.Damage = damage;
    }

    static MonsterLogic& Logic() { return *Game::Instance->monsterLogic; }
    static BigInt Money() { return CurrencyManager::Instance->Money(); }
    static BigInt Progress(AchievementEnum id) { return AchievementManager::Self->Find(id)->Current; }

    // Checks the resting state, so call it after enough time for a slide to end: the offset must
    // have come back to 0.
    static void ExpectCurrentMonsterInView()
    {
        EXPECT_EQ(Logic().View()->Front().MonsterPicture, MonstarsManager::GetMonsterSprite(GameData.globalSubLevel));
        EXPECT_EQ(Logic().View()->Front().Offset(), 0);
    }
};

TEST_F(Fight, FourTapsKillAnAntlingWhichPaysOnceAndMakesWayForTheNext)
{
    StartWeakAt(0);
    const BigInt money = Money();
    const auto kills = GameData.GlobalMonsterKills;

    Tap("monster");
    EXPECT_EQ(TextOf("hitPoints"), "30 HP");
    EXPECT_EQ(TextOf("floatingText"), "-10");
    EXPECT_THAT(Sounds, Contains("Punch"));
    EXPECT_FALSE(IsEnabled("next"));
    EXPECT_FALSE(Logic().GoNextLevelMonster());

    // Three of these taps finish the 30 points that are left and two hit a dead monster. The kill
    // pays and counts once, while the achievement counts all 6 taps.
    for (int tap = 0; tap < 5; ++tap)
        Tap("monster");
    EXPECT_EQ(TextOf("hitPoints"), "0 HP");
    EXPECT_EQ(Money(), money + 10);
    EXPECT_EQ(GameData.GlobalMonsterKills, kills + 1);
    EXPECT_EQ(Progress(AchievementEnum::TapMonster), 6);
    EXPECT_EQ(CountOf("flyingIcon"), 3);
    Pass(0.6);
    EXPECT_TRUE(Shows("killBanner"));
    EXPECT_TRUE(Shows("fallenMonster"));
    Screenshot("MainScreen-kill");

    Click("next");
    Pass(3);
    EXPECT_EQ(TextOf("monsterName"), "Mandible");
    EXPECT_EQ(TextOf("subLevel"), "2/6");
    EXPECT_FALSE(Shows("killBanner"));
    EXPECT_FALSE(Shows("flyingIcon"));
    EXPECT_FALSE(Shows("fallenMonster"));
    ExpectCurrentMonsterInView();
}

TEST_F(Fight, UpgradesAndBonusTimeShapeHitsAndPay)
{
    StartWeakAt(0);
    GameData.ReduceMonsterHP = 7;
    GameData.Timer = 2;
    GameData.globalSubLevel = 16;
    // The upgrade, the timer and the row are in place before SetMonster prepares the monster;
    // Timer is back at 1 before the first hit.
    Logic().SetMonster();
    GameData.Timer = 1;
    GameData.Critical = 1;

    Tap("monster");
    // The text is 278.0 because a critical hit is a decimal with one place, and a difference keeps
    // it.
    EXPECT_EQ(TextOf("hitPoints"), "278.0 HP");
    GameData.criticalMultiplier = 40;
    Tap("monster");
    EXPECT_EQ(GameData.currentMonsterHP, 178);
    GameData.Critical = 0;
    // Takes 50 percent of what is left, not 50 points: 178 becomes 89.
    Game::Instance->AddDamage(50);
    EXPECT_EQ(GameData.currentMonsterHP, 89);

    const BigInt money = Money();
    Slay();
    EXPECT_EQ(Money(), money + 6);
}

TEST_F(Fight, OnlyATapAfterThePauseRespawnsAndAKillDuringTheSlideRespawnsToo)
{
    StartWeakAt(0);
    Slay();
    // With the automatic hit on, the dead monster must stay at 0, since that hit does not count as
    // a tap.
    GameData.DPS = 1;
    Pass(3);
    EXPECT_EQ(GameData.currentMonsterHP, 0);
    GameData.DPS = 0;

    for (int round = 0; round < 2; ++round) {
        Tap("monster");
        EXPECT_EQ(GameData.currentMonsterHP, 40);
        // Kills at once, while the new monster is still sliding in. The wait then covers the
        // kill's pause, and the second round shows that a tap brings up another monster.
        Slay();
        Pass(1.1);
    }
    EXPECT_EQ(GameData.globalSubLevel, 0);
}

TEST_F(Fight, TheArrowDuringTheKillPauseDoesNotSkipALivingMonster)
{
    StartWeakAt(4);
    GameData.AutoNextLevel = true;
    int newLevels = 0;
    Game::Instance->OnNewLevel.Add(Game::Instance, [&] { ++newLevels; });

    Slay();
    // Both the arrow and the automatic advance now want to move on, but one kill may move the
    // player by one row: to 5, not 6.
    Tap("next");
    Pass(2);
    EXPECT_EQ(GameData.globalSubLevel, 5);
    EXPECT_EQ(newLevels, 0);

    Slay();
    Pass(2);
    // Row 6 is the first of the next level, as the first level has rows 0 to 5, so this is the one
    // time that the event is raised.
    EXPECT_EQ(GameData.globalSubLevel, 6);
    EXPECT_EQ(newLevels, 1);
    EXPECT_EQ(TextOf("level"), "Level 2");
}

TEST_F(Fight, AnAdvanceDuringARespawnSlideLeavesTheRightPictureInView)
{
    StartWeakAt(0);
    Slay();
    Pass(1.1);
    Tap("monster");
    // No wait between the tap and the kill, so the advance below begins while the respawned
    // monster is still on its way.
    Slay();
    Tap("next");
    Pass(1);
    EXPECT_EQ(GameData.globalSubLevel, 1);
    ExpectCurrentMonsterInView();
    EXPECT_EQ(Find("standingMonster").rotation(), 0) << "the slot of a fallen monster holds a new one";
}

TEST_F(Fight, ALostBossTakesNoDamageAndSendsThePlayerBackTenMonsters)
{
    StartWeakAt(BossOfLevel5);
    EXPECT_FALSE(Shows("subLevel"));
    Tap("monster");
    Pass(0.2);
    Screenshot("MainScreen-boss");

    // Stops shortly before the countdown ends, so that the wait after it catches the banner as it
    // appears.
    Skip(70, 0.25);
    EXPECT_FALSE(Shows("lostBanner"));
    WaitFor([&] { return Shows("lostBanner"); }, 6);
    EXPECT_EQ(TextOf("bossTimer"), "0.0s");
    Tap("monster");
    // The first tap took 10 from 6000; the one after the loss takes nothing.
    EXPECT_EQ(GameData.currentMonsterHP, 5990);

    Pass(3.8);
    EXPECT_FALSE(Shows("lostBanner"));
    // The banner goes first and the player moves later, so the row is checked on both sides of
    // that moment.
    EXPECT_EQ(GameData.globalSubLevel, BossOfLevel5);
    Pass(1);
    EXPECT_EQ(GameData.globalSubLevel, BossOfLevel5 - 10);
    EXPECT_EQ(TextOf("subLevel"), "1/11");
    ExpectCurrentMonsterInView();
}

TEST_F(Fight, AKilledBossStopsItsCountdownAndWaitsForTheNextButton)
{
    StartWeakAt(BossOfLevel5);
    Pass(2);
    Slay();
    const QString timeAtKill = TextOf("bossTimer");
    Pass(1.1);
    Tap("monster");
    EXPECT_EQ(GameData.currentMonsterHP, 0) << "a killed boss never respawns";

    // Longer than the boss's countdown, so a countdown that went on after the kill would have run
    // out by now.
    Skip(90, 0.25);
    ASSERT_EQ(GameData.globalSubLevel, BossOfLevel5) << "a boss that was paid for cannot be lost";
    EXPECT_EQ(TextOf("bossTimer"), timeAtKill);
    Click("next");
    Pass(1);
    EXPECT_EQ(GameData.globalSubLevel, BossOfLevel5 + 1);
}

TEST_F(Fight, TheAutomaticHitFollowsTheAttackSpeedAndRestsDuringACave)
{
    StartWeakAt(BossOfLevel5);
    GameData.DPS = 1;
    GameData.DPSAttackSpeed = 0.3F;
    // Waiting for the first hit fixes the starting point. With a hit every 0.7 seconds, which is 1
    // - 0.3, the next 7.4 seconds hold ten more, the last at 7.0 and the following one not before
    // 7.7. That makes 11.
    WaitFor([] { return GameData.currentMonsterHP < 6000; });
    Pass(7.4);
    EXPECT_EQ(GameData.currentMonsterHP, 6000 - 11);

    Game::Instance->ActiveDungeon(true);
    Pass(2);
    EXPECT_EQ(GameData.currentMonsterHP, 6000 - 11);
}

TEST_F(Fight, EachFingerOnTheMonsterTapsOnceAndAMissOnlyLeavesAClaw)
{
    StartWeakAt(BossOfLevel5);
    QWindow* window = &GetScreen().Window();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint left(230, 500);
    const QPoint right(310, 500);

    // Both fingers go down in one event. Each takes 10 points and gets a circle, but they share
    // one claw, and holding them down for a second adds no hit.
    QTest::touchEvent(window, screen.get()).press(0, left).press(1, right);
    Pass(0.05);
    EXPECT_EQ(CountOf("touchCircle"), 2);
    EXPECT_EQ(CountOf("claw"), 1);
    Pass(1);
    QTest::touchEvent(window, screen.get()).release(0, left).release(1, right);
    EXPECT_EQ(GameData.currentMonsterHP, 5980);

    // Neither point is on the monster. The first leaves nothing behind, and the second leaves a
    // claw but no circle and no damage.
    for (const auto& [point, claws] : {std::pair{QPoint(270, 20), 0}, {QPoint(20, 700), 1}}) {
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        Pass(0.05);
        EXPECT_EQ(CountOf("claw"), claws);
        EXPECT_EQ(CountOf("touchCircle"), 0);
    }
    EXPECT_EQ(GameData.currentMonsterHP, 5980);
}

TEST_F(Fight, ATapAndItsKillCostNoMoreOnTheLastLevelThanOnTheFirst)
{
    constexpr int FirstRowOfLevel1 = 6;
    // The last level ends with ten monsters and a boss, so its first row is eleven from the end.
    constexpr int FirstRowOfLevel18000 = MonstarsManager::RowCount - 11;
    // Counts the processor time of this thread alone, so waiting and other programs do not add to
    // it.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    // Each tap kills one of the ten monsters of the level, which then becomes current again.
    const auto twentyKillsFrom = [&](int firstRow) {
        const double start = cpuSeconds();
        for (int tap = 0; tap < 20; ++tap) {
            GameData.globalSubLevel = firstRow + tap % 10;
            // Brings the monster of the new row to life, and the damage is then matched to its hit
            // points so that one click kills it.
            Logic().SetMonster();
            GameData.Damage = GameData.currentMonsterHP;
            Logic().Click();
        }
        // Taken before the wait below, which would otherwise be measured too.
        const double seconds = cpuSeconds() - start;
        // Lets the banners, coins and numbers of these kills go, so that the next round starts as this one did.
        Pass(2);
        return seconds;
    };

    StartWeakAt(FirstRowOfLevel18000);
    // A round whose time is thrown away, so that work done just once does not count against either
    // level.
    twentyKillsFrom(FirstRowOfLevel18000);
    double first = 1e9;
    double last = 1e9;
    // Alternating rounds share whatever the machine is doing meanwhile; the fastest of each is the fairest.
    for (int round = 0; round < 5; ++round) {
        first = std::min(first, twentyKillsFrom(FirstRowOfLevel1));
        last = std::min(last, twentyKillsFrom(FirstRowOfLevel18000));
    }
    EXPECT_EQ(GameData.Level, 18'000);
    // Compares the two levels with each other, not with a fixed time, so the speed of the machine
    // matters little. The factor of 3 leaves room for noise.
    EXPECT_LT(last, 3 * first) << "level 1: " << first << " s, level 18,000: " << last << " s";
}

TEST_F(Fight, EveryLandHasItsOwnLookAndWeather)
{
    StartAt(30);
    // Levels count from 0 here, so 27 gives the picture named MainScreen-level28. The test itself
    // checks only the monster's picture and position; the look of the land is left to the
    // screenshots.
    for (const int level : {27, 178, 342, 470}) {
        GameData.globalSubLevel = MonstarsManager::GetFullMonster(level).ID + 6;
        GameData.Damage = level * 12;
        GameData.DPS = level;
        Logic().InitMonster();
        Pass(4);
        for (int tap = 0; tap < 2; ++tap) {
            Tap("monster");
            Pass(0.12);
        }
        ExpectCurrentMonsterInView();
        Screenshot(QString("MainScreen-level%1").arg(level + 1));
    }
}

} // namespace
} // namespace corvana
