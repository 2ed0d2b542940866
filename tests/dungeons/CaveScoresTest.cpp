/*
 * Plays cave 25 of the running game against the local server: a score is saved, sent to the server
 * and read back on the leaderboard panel. The tests script replies for the two routes to bring
 * about failures, then look at the requests, the settings, the server's store and the texts on
 * screen.
 */
#include "dungeons/CaveTest.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"
#include "platform/Settings.h"
#include "server/LocalServer.h"
#include "social/players/ViewPlayer.h"

namespace corvana {

namespace {

constexpr char SendScorePath[] = "v1/Dungeon/SendScore.php";
constexpr char LeaderboardPath[] = "v1/Dungeon/GetCaveLeaderboard.php";

class CaveScores : public CaveTest {
protected:
    // Lets a moment pass after saving, so that the send it starts can run before the caller counts
    // requests.
    void Store(std::int64_t score, int level)
    {
        DungeonCaveScoreSave::Instance->SaveScore(25, score, level);
        Pass(0.1);
    }

    void OpenLeaderboard()
    {
        EnterCaves();
        Click("cave25");
        Click("leaderboard");
    }
};

TEST_F(CaveScores, TwoPlayersSeeEachOther)
{
    StartAt(30);
    Store(1520, 12);
    Store(300, 3);
    EXPECT_EQ(RequestsTo(SendScorePath).size(), 1U) << "a worse result is not sent";

    SwitchInstallation("b");
    StartAt(30, [] { GameData.userName = "Bob"; });
    Store(1520, 11);
    OpenLeaderboard();
    EXPECT_THAT(TextOf("place1").toStdString(), testing::HasSubstr("Level 12 | 1,520")) << "the earlier score leads";
    EXPECT_EQ(TextOf("you/name"), "Bob");
    EXPECT_EQ(Find("you").property("rank").toInt(), 2);

    // Place 2 is Bob's own row, and pressing it opens no player view; place 1 belongs to the other
    // installation and opens one.
    Click("place2");
    EXPECT_FALSE(Panel<ViewPlayer>());
    Click("place1");
    EXPECT_TRUE(Panel<ViewPlayer>());
}

TEST_F(CaveScores, AFailedSendIsRepeatedWithTheBestScore)
{
    StartAt(30);
    Script(SendScorePath, 503, "");
    Store(500, 4);
    Skip(4, 0.25);
    EXPECT_EQ(RequestsTo(SendScorePath).size(), 3U);

    Script(SendScorePath, 200, R"({"status":"error","message":"busy"})");
    Store(300, 2);
    // The worse 300 sets off another send, but with the best score. An error status inside a 200
    // reply counts as a failure too, so the score stays marked as pending.
    EXPECT_EQ(RequestsTo(SendScorePath).back().Value("score"), "500");
    EXPECT_EQ(Settings::GetInt("dung_25"), 1);

    Script(SendScorePath, {});
    // With the script taken away the local server answers again. The restart delivers the pending
    // score with its own level 4, not the 2 of the later result.
    Restart();
    EXPECT_FALSE(Settings::HasKey("dung_25"));
    EXPECT_EQ(Server().GetStore().Number("SELECT score FROM scores WHERE level = 4"), 500);
}

TEST_F(CaveScores, AReloadFillsTheBoardAfterAFailure)
{
    StartAt(30);
    Script(LeaderboardPath, 404, "");
    OpenLeaderboard();
    EXPECT_TRUE(ShowsText("could not be downloaded"));

    Script(LeaderboardPath, 200, R"({"status":"success","data":{"playerRank":14,"playerScore":310,"playerLevel":6,
        "topPlayers":[{"userID":"A","name":"Lady Marmot","imageID":3,"score":48210,"level":47,"flag":40},
        {"UserID":"B","Name":"<b>Grimble</b>","imageID":7,"score":30555,"level":38,"flag":5},
        {"userID":"C","name":"Ottoline","imageID":1000,"score":12040,"level":26,"flag":120},
        {"userID":"D","name":"Sir Tapsalot","imageID":1,"score":4320,"level":18,"flag":77},
        {"userID":"E","name":"Wrenna","imageID":5,"score":3875,"level":17,"flag":52},
        {"userID":"F","name":"Old Barnaby","imageID":2,"score":2960,"level":15,"flag":101},
        {"userID":"G","name":"Quillfeather","imageID":6,"score":2114,"level":13,"flag":33},
        {"userID":"H","name":"Mossbeard","imageID":4,"score":1730,"level":12,"flag":64}]}})");
    Click("reload");
    Pass(0.1);
    EXPECT_FALSE(Shows("reload"));
    EXPECT_EQ(TextOf("place2/name"), "<b>Grimble</b>") << "plain text, under a key in any case";
    Screenshot();
}

} // namespace

} // namespace corvana
