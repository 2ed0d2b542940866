/*
 * Plays a four-by-four merge board through the game's own window, with swipes and clicks, and
 * compares what is on screen with the event data behind it. The fixture fills that data inside
 * StartAt, opens the board with a click, then reads back labels, tile counts and cells. The data
 * is global to the game, so a value set by hand changes what the next click does. Where a test
 * needs a failing server, it scripts the reply. After a jump of the clock, time must pass or the
 * game be relaunched before the screen is read.
 */
#include "base/Record.h"
#include "core/game/Game.h"
#include "core/wallet/CurrencyManager.h"
#include "events/weaponry/OpenAppreciationOrder.h"
#include "events/weaponry/ShowWAPanelFirst.h"
#include "inventory/items/BackpackManager.h"
#include "shell/welcome/ViewSplash.h"
#include "social/players/ViewPlayer.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

using testing::HasSubstr;

class MergeEvent : public GameTest {
protected:
    static constexpr char ScorePath[] = "v1/WA/SendScore.php";
    static constexpr char LeaderboardPath[] = "v1/WA/GetLeaderboard.php";

    // Dereferences the event data without a check, so it may be called only while the data exists.
    // The last test empties the data and from then on goes through GameData. Being static, it also
    // works in lambdas that capture nothing.
    static WAData& Event() { return *GameData.wAData; }

    /// Opens a board whose levels are given in reading order, 0 for an empty cell.
    void OpenBoard(const std::vector<int>& levels = {}, qint64 points = 0)
    {
        StartAt(8, [&] {
            Event().Points = points;
            // Index 6 becomes x = 6 % 4 = 2 and y = 6 / 4 = 1. A list shorter than 16 leaves the
            // remaining cells empty.
            for (int cell = 0; cell < std::ssize(levels); ++cell) {
                if (levels[cell] > 0)
                    Event().Cells.push_back({cell % 4, cell / 4, levels[cell]});
            }
        });
        Click("mergeEvent");
    }

    static int LevelAt(int x, int y)
    {
        const auto cell = std::ranges::find_if(Event().Cells, [=](const WACell& c) { return c.X == x && c.Y == y; });
        return cell == Event().Cells.end() ? 0 : cell->Level;
    }

    void RelaunchUntilTheSplashEnds()
    {
        // Moves on in quarter seconds until the splash reports its end, then settles, so that a
        // panel which opens right after the splash can be checked.
        Quit();
        Launch();
        while (!ViewSplash::Instance->HasEnded())
            Skip(0.25);
        Settle();
    }

    std::string Text(const QString& path) { return TextOf(path).toStdString(); }
};

TEST_F(MergeEvent, TheBoardPlaysByMouseAndByTouchAndSurvivesARestart)
{
    OpenBoard({1, 1, 2, 2});
    // The tiles already lie against the upper edge, so 150 upwards moves nothing, and 30 to the
    // right is too short to count.
    Drag("board", {0, -150});
    Drag("board", {30, 0});
    EXPECT_EQ(Event().Energy, 100) << "a swipe into the wall and a short one are free";

    // Both pairs merge to the right: two 1s give a 2 at x = 2, two 2s a 3 at x = 3. The new tiles
    // are worth 4 + 8 = 12 points, and the third tile is the one that a move adds.
    Drag("board", {150, 20});
    EXPECT_EQ(LevelAt(2, 0), 2);
    EXPECT_EQ(LevelAt(3, 0), 3);
    EXPECT_EQ(Text("points"), "Points: 12");
    EXPECT_EQ(CountOf("tile"), 3);

    // The level 3 tile falls down its column to row 3, or to row 2 if the tile added by the first
    // move lies beneath it.
    Drag("board", {100, 100}, true);
    EXPECT_EQ(std::max(LevelAt(3, 2), LevelAt(3, 3)), 3) << "a diagonal swipe is vertical";
    EXPECT_EQ(Text("energy"), "98/100");
    JumpClock(900);
    Pass(0.6);
    EXPECT_EQ(Text("energy"), "99/100");

    Click("WeaponryAppreciationPanel/close");
    EXPECT_EQ(RequestsTo(ScorePath).size(), 1u);
    EXPECT_THAT(Text("mergeEvent"), HasSubstr("2")) << "two level rewards wait";
    Screenshot("MergeEventButton");

    // Taken before the restart and compared after the swipe, this text proves both that the board
    // was restored and that the swipe changed nothing.
    const QString cells = ToJsonText(Event().Cells);
    Restart();
    Click("mergeEvent");
    EXPECT_EQ(CountOf("tile"), 4);
    Event().Energy = 0;
    Drag("board", {-150, 0});
    EXPECT_EQ(ToJsonText(Event().Cells), cells) << "no move without energy";
}

TEST_F(MergeEvent, LevelRewardsPayOnceAndAFullBoardLetsATileBeDeleted)
{
    // No equal levels touch in a row or column, so this full board has no move left. Its highest
    // tile is an 8, which opens reward 7 but not yet reward 8.
    OpenBoard({1, 2, 1, 3, 2, 4, 2, 1, 3, 5, 4, 2, 8, 7, 6, 3}, 3420);
    Event().Energy = 19;
    // Starting the energy period now keeps a regained point from blurring the count: 19 - 10 = 9.
    Event().EnergyReset = Clock::UtcNow();
    const auto rubies = CurrencyManager::Instance->Rubies();
    const auto points = CurrencyManager::Instance->Points();
    EXPECT_FALSE(IsEnabled("levelReward8"));
    Click("levelReward7");
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), rubies + 2);
    EXPECT_GE(CurrencyManager::Instance->Points(), points + 350);
    ClaimRewards();
    EXPECT_FALSE(IsEnabled("levelReward7"));
    Screenshot();

    Click("remove");
    Screenshot("WeaponryAppreciationPanel-delete");
    // Index 12 is x = 0, y = 3, the level 8 tile. Without it the highest tile is the 7.
    Click("cell[12]");
    EXPECT_EQ(LevelAt(0, 3), 0);
    EXPECT_EQ(Event().Energy, 9);
    Click("remove");
    EXPECT_FALSE(Shows("cell")) << "a deletion needs 10 energy";

    Click("WeaponryAppreciationPanel/close");
    EXPECT_EQ(Event().Level, 7) << "the level follows the board";
}

TEST_F(MergeEvent, EachLevelRewardShowsItsPrizeAndCountClearOfItsTile)
{
    OpenBoard({1, 2, 3});
    // Scene coordinates make items comparable even when they have different parents.
    const auto place = [&](const QString& path) {
        const QQuickItem& item = Find(path);
        return item.mapRectToScene(item.boundingRect());
    };
    for (const auto& [level, count] : {std::pair{1, "1"}, {2, "10"}, {6, "2"}, {9, "5"}, {11, "1"}}) {
        const QString stop = QString("levelReward%1/").arg(level);
        SCOPED_TRACE(stop.toStdString());
        EXPECT_EQ(TextOf(stop + "prize"), count);
        EXPECT_GE(place(stop + "prize").height(), 44);
        EXPECT_FALSE(place(stop + "prize").intersects(place(stop + "tilePicture")));
        EXPECT_FALSE(place(stop + "prize").intersects(place(stop + "tileText")));
        EXPECT_FALSE(place(stop + "tilePicture").intersects(place(stop + "tileText")));
    }
    for (int level = 1; level < 11; ++level) {
        const QRectF prize = place(QString("levelReward%1/prize").arg(level));
        EXPECT_FALSE(prize.intersects(place(QString("levelReward%1/prize").arg(level + 1)))) << level;
    }
    Screenshot("WeaponryAppreciationPanel-track");
}

TEST_F(MergeEvent, AClaimedMilestoneLeadsToTheDailyPackage)
{
    const auto claimMilestone = [this](const QString& button) {
        Click(button);
        // Each of a milestone's rewards opens a display of its own.
        while (Shows("ViewRewardList"))
            Click("ViewRewardList/claim");
    };
    // 220 points reach the first two milestones but not the third. With no tiles given, the game
    // lays two of its own.
    OpenBoard({}, 220);
    EXPECT_EQ(CountOf("tile"), 2);
    EXPECT_TRUE(Shows("milestones/isNew"));
    Click("milestones");
    EXPECT_FALSE(IsEnabled("milestone[2]/claim"));
    claimMilestone("milestone[0]/claim");
    EXPECT_EQ(BackpackManager::Instance->FindOwned(BacpackItemEnum::EggRare)->Fragments, 1);
    Screenshot();
    claimMilestone("milestone[1]/claim");

    // The button of a claimed milestone still works: it leaves the list and opens the daily
    // package.
    Click("milestone[0]/claim");
    EXPECT_FALSE(Panel<OpenAppreciationOrder>());
    EXPECT_FALSE(Shows("milestones/isNew"));
    Screenshot();
    // Two claims use up the day's share. Energy may rise above its maximum, and then there is
    // nothing to wait for, so the timer is hidden.
    for (int ad = 0; ad < 2; ++ad) {
        Click("OpenAppreciationPackage/claim");
        Pass(0.1);
        ClaimRewards();
    }
    EXPECT_FALSE(IsEnabled("OpenAppreciationPackage/claim"));
    EXPECT_EQ(Text("energy"), "120/100");
    EXPECT_FALSE(Shows("energyTimer"));

    JumpClock(24 * 3600);
    Pass(1.1);
    EXPECT_EQ(Text("daily"), "Left today: 2/2");
}

TEST_F(MergeEvent, PlayersSeeEachOtherOnTheLeaderboard)
{
    OpenBoard({}, 3420);
    // The player's 3,420 points fall between 4,100 and 64, which makes place 4. One name holds
    // markup that must appear as plain text.
    const std::pair<QString, int> rivals[] = {{"Morgana", 15'840}, {"<b>Bob</b>", 9200}, {"Wren", 4100}, {"Pip", 64}};
    int image = 0;
    for (const auto& [name, score] : rivals) {
        ++image;
        OtherPlayer rival(Server(), name, image, 20 * image);
        rival.Post(ScorePath, {{"userID", rival.Id()}, {"score", QString::number(score)}});
    }
    Click("ranking");
    Click("OpenWARanking/close");
    Click("ranking");
    EXPECT_EQ(RequestsTo(ScorePath).size(), 1u) << "the points have not grown";
    EXPECT_THAT(Text("place2"), HasSubstr("<b>Bob</b>"));
    EXPECT_THAT(Text("place4"), HasSubstr("3,420"));
    EXPECT_THAT(Text("you"), HasSubstr("3,420"));
    Screenshot();

    // The player's own row opens nothing, while a rival's row opens that rival's profile.
    Click("place4");
    EXPECT_FALSE(Panel<ViewPlayer>());
    Click("place1");
    ASSERT_TRUE(Panel<ViewPlayer>());
    EXPECT_EQ(Panel<ViewPlayer>()->userData.userName, "Morgana");
}

TEST_F(MergeEvent, TheLeaderboardRecoversFromFailuresAndOddReplies)
{
    OpenBoard();
    Script(LeaderboardPath, 200, R"({"status":"success"})");
    Click("ranking");
    EXPECT_TRUE(ShowsText("cannot be read"));

    Script(LeaderboardPath, 503, "");
    Click("reload");
    EXPECT_TRUE(ShowsText("could not be downloaded"));
    // No click follows this script, so the list can appear only if the panel asks again by itself.
    // The null entry is skipped, which puts Ann in first place.
    Script(LeaderboardPath, 200,
           R"({"status":"success","data":{"topPlayers":[null,{"id":7,"userID":"X","name":"Ann","flag":5}]}})");
    Pass(1.1);
    EXPECT_FALSE(Shows("reload"));
    EXPECT_THAT(Text("place1"), HasSubstr("Ann"));
    EXPECT_TRUE(RequestsTo(ScorePath).empty()) << "no points, nothing to send";
}

TEST_F(MergeEvent, AfterAnAccountSwitchTheBoardIsShutUntilTheWindowIsKnown)
{
    StartAt(8);
    Script("v2/Save/LoadGameSetting.php", 503, "");
    Game::Instance->InitAfterAccountSwitch();
    Game::Instance->OnNewLevel();
    Pass(0.1);
    EXPECT_FALSE(Shows("mergeEvent"));

    Script("v2/Save/LoadGameSetting.php", {});
    Skip(3);
    EXPECT_TRUE(Shows("mergeEvent"));
}

TEST_F(MergeEvent, AWindowIsPromotedOnceAndOnlyWhenThereIsOne)
{
    // The flag is used up at launch although the button is not there yet, so the later request to
    // show the panel finds nothing to promote.
    StartAt(5, [] { Event().Promo = true; });
    EXPECT_FALSE(Shows("mergeEvent")) << "the button comes a level later";
    EXPECT_FALSE(Event().Promo);
    Game::Instance->ShowWAFirst();
    EXPECT_FALSE(Panel<ShowWAPanelFirst>());

    JumpClock(7 * 24 * 3600);
    RelaunchUntilTheSplashEnds();
    EXPECT_EQ(CountOf("prize"), 35);
    EXPECT_THAT(Text("ShowWAPanelFirst/timer"), HasSubstr("Ends in"));
    Screenshot();

    // An open panel must close when the event data goes away, and freshly made data must not bring
    // it back.
    GameData.wAData.reset();
    Pass(1);
    EXPECT_FALSE(Panel<ShowWAPanelFirst>());
    GameData.wAData.emplace();
    Game::Instance->ShowWAFirst();
    EXPECT_FALSE(Panel<ShowWAPanelFirst>());
}

} // namespace
} // namespace corvana
