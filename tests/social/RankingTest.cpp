/*
 * Follows ranking values from a save to the server and back into the ranking panel. Most tests
 * fill the server with rivals before the game starts, so that the first page already holds them,
 * then save or open the list and compare rows, requests and stored values. Scripted and held
 * replies stand in for a server that refuses, fails or answers late. The last test asks the server
 * directly, without a game.
 */
#include "core/state/GameData.h"
#include "persistence/cloud/SecureDataCompressor.h"
#include "persistence/save/GameSaveManager.h"
#include "persistence/save/LoadGame.h"
#include "platform/BuildSettings.h"
#include "platform/Lifecycle.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "server/LocalServer.h"
#include "shell/look/UIManager.h"
#include "social/players/ViewPlayer.h"
#include "social/ranking/OpenRankingList.h"
#include "support/GameTest.h"
#include "support/OtherPlayer.h"

namespace corvana {
namespace {

class RankingTest : public GameTest {
protected:
    static constexpr char GetRanking[] = "v1/Ranking/GetRanking.php";
    static constexpr char SetRanking[] = "v1/Ranking/SetRanking.php";

    // Usable only while the ranking panel is shown, since Panel gives null otherwise and the
    // result is dereferenced.
    static RowModel& Rows() { return *Panel<OpenRankingList>()->List()->Rows(); }
    void Save() { Await(GameSaveManager::Instance->SaveNowAsync()); }

    /// Power falls and kills rise from the first rival to the last.
    void AddRivals(int count)
    {
        const QStringList names{"Morgana", "Sir Tapsalot", "<b>Bold</b> & 🐉", "Żelazny\nWilk", "Hildegard", "Kenji"};
        for (int index = 0; index < count; ++index) {
            // The index decides the values that the tests look for. Index 1 has flag 10 + 9 = 19,
            // power 48,250,000,000 / 8 = 6,031,250,000, 499 points and 91 kills.
            OtherPlayer rival(Server(), names[index % names.size()], index % 12, 10 + index * 9);
            rival.SetRanking(Decimal(48'250'000'000) / ((index + 1) * (index + 1) * (index + 1)), 500 - index,
                             90 + index);
            if (index == 1)
                rival.UploadPhoto(Pictures::Get("scenes/app-icon"));
            // The server takes no control character in a name now, but may hold one that it stored before.
            if (index == 3)
                Server().GetStore().Execute("UPDATE players SET userName = ? WHERE userID = ?", names[3], rival.Id());
        }
    }

    void OpenRankings()
    {
        Click("lord");
        Click("rankings");
        Pass(0.6);
    }
};

TEST_F(RankingTest, ValuesAreUploadedUntilConfirmedAndOnlyWhenChanged)
{
    Start();
    const auto uploadsOfASave = [&] {
        // RequestsTo covers the whole test so far, so the uploads of one save are the difference
        // between two counts.
        const auto before = RequestsTo(SetRanking).size();
        Save();
        return RequestsTo(SetRanking).size() - before;
    };

    GameData.LordPower = 1520.5_m;
    // Status 200 with this body is no confirmation. The next save must therefore send the
    // unchanged value again, this time to the real server.
    Script(SetRanking, 200, "ok");
    EXPECT_EQ(uploadsOfASave(), 1U);
    Script(SetRanking, {});
    EXPECT_EQ(uploadsOfASave(), 1U);
    // The server ranks a rounded 1521, while the setting keeps the exact 1520.5 for the next
    // comparison.
    EXPECT_EQ(Server().GetStore().Number("SELECT power FROM rankings"), 1521);
    EXPECT_EQ(Settings::GetString("LordPower"), "1520.5");

    // The same number with another count of decimals is no change, so nothing is sent.
    GameData.LordPower = 1520.50_m;
    EXPECT_EQ(uploadsOfASave(), 0U);
    // A remembered value that is not a number must lead to a new upload. White space around the
    // confirmation does no harm, as the silent save after it shows.
    Settings::SetString("Kills", "many");
    Script(SetRanking, 200, " Success\n");
    EXPECT_EQ(uploadsOfASave(), 1U);
    EXPECT_EQ(uploadsOfASave(), 0U);
}

TEST_F(RankingTest, ASaveRanksTheKillsThatItHoldsNotThoseMadeWhileItIsUploaded)
{
    Start();
    // Copied because Quit ends by resetting GameData, which would leave no ID for the queries
    // below.
    const QString account = GameData.userID;
    const auto killWithOneTap = [this] {
        // Damage equal to the monster's remaining health makes one tap enough; the old damage
        // returns right after.
        const Decimal damage = std::exchange(GameData.Damage, GameData.currentMonsterHP);
        Tap("monster");
        GameData.Damage = damage;
    };
    killWithOneTap();
    // Once the kill's pause is over, a tap brings the next monster.
    Pass(2);
    Tap("monster");
    const qint64 saved = GameData.GlobalMonsterKills;

    // The window still takes taps while the final save is written out and uploaded, and that save has none of them.
    Lifecycle::RequestQuit();
    killWithOneTap();
    // Without this, a tap that had no effect would let the comparisons below pass for nothing.
    ASSERT_GT(GameData.GlobalMonsterKills, saved);
    Quit();

    const QByteArray envelope =
        Server().GetStore().First("SELECT main FROM saves WHERE userID = ?", account).value().Bytes("main");
    const SaveData save =
        LoadGame::DeserializeSave(SecureDataCompressor::DecryptAndDecompress(envelope, BuildSettings::CloudPassword))
            .value();
    EXPECT_EQ(save.GlobalMonsterKills, saved);
    EXPECT_EQ(Server().GetStore().Number("SELECT kills FROM rankings WHERE userID = ?", account), saved);
    EXPECT_EQ(Settings::GetString("Kills"), QString::number(saved));
}

TEST_F(RankingTest, PagesFollowTheScrollAndRowsOpenCards)
{
    AddRivals(24);
    Start();
    // 1000 kills beat the best rival's 90 + 23 = 113, while the player's power stays below that of
    // the 24 rivals. The player is thus 25th by power and first by kills.
    GameData.GlobalMonsterKills = 1000;
    Save();
    OpenRankings();
    EXPECT_FALSE(Shows("LordPanel"));
    EXPECT_EQ(Rows().Count(), 20);
    EXPECT_TRUE(TextOf("place1").contains("Power: 48,250,000,000"));
    EXPECT_EQ(Find("you").property("rank"), 25);
    // The row first shows the default picture and changes it once the photo has arrived.
    WaitFor([&] { return Find("place2").property("avatar") != "icons/lordDefault"; });
    Screenshot();

    Click("you");
    EXPECT_FALSE(Panel<ViewPlayer>());
    Click("place2");
    EXPECT_EQ(TextOf("playerName"), "Sir Tapsalot");
    Click("ViewPlayer/close");

    Scroll("places", 5);
    Pass(0.5);
    ASSERT_EQ(Rows().Count(), 25);
    // Rows count from 0 and places from 1, so the last of 25 rows is index 24.
    EXPECT_TRUE(Rows().At<RankingItem>(24)->IsOwn());
    EXPECT_EQ(Rows().At<RankingItem>(24)->property("place"), 25);
    EXPECT_EQ(RequestsTo(GetRanking).size(), 3U);

    Click("tab1");
    Pass(0.6);
    EXPECT_TRUE(TextOf("place2").contains("Sir Tapsalot | Points: 499"));
    EXPECT_EQ(Find("place2").property("flag"), UIManager::Instance->GetFlagSprite(19));
    EXPECT_EQ(Pictures::Get(Find("place2").property("avatar").toString()).size(), QSize(128, 128));
    // The line break in the stored name must show as a space.
    EXPECT_EQ(TextOf("place4/name"), "Żelazny Wilk");

    Click("tab2");
    Pass(0.6);
    // Another tab starts again with a first page of 20 rows instead of adding to the 25.
    EXPECT_EQ(Rows().Count(), 20);
    EXPECT_TRUE(Shows("you/medal"));
    EXPECT_TRUE(TextOf("place2").contains("Kills: 113"));
    Screenshot("OpenRankingList-kills");
}

TEST_F(RankingTest, BadAndLateRepliesLeaveOneCleanList)
{
    AddRivals(21);
    Start();
    OpenRankings();
    // The first page is already there, so the failure hits the page that scrolling asks for.
    Script(GetRanking, 500, "");
    Scroll("places", 2);
    EXPECT_TRUE(ShowsText("could not be downloaded"));
    Screenshot("OpenRankingList-failed");
    // In turn: no JSON, a value that is no number, an object without the list, and JSON's null.
    // None may leave old rows behind.
    for (const char* body : {"<html>", R"({"rankings":[{"Value":"much"}]})", "{}", "null"}) {
        Script(GetRanking, 200, body);
        Click("reload");
        EXPECT_TRUE(ShowsText("cannot be read")) << body;
        EXPECT_EQ(Rows().Count(), 0) << body;
    }

    HeldReplies latePage = HoldReplies(GetRanking);
    Click("reload");
    // The reload's request stays held, but the tab's request must reach the server. Clicking the
    // tab before this line would hold that one as well.
    latePage.StopHolding();
    Click("tab2");
    latePage.Answer(HttpReply::Answer(200, R"({"rankings":[{"Name":"Late","Value":1}],"userPosition":7})"));
    Pass(0.6);
    EXPECT_EQ(Rows().Count(), 20);
    // The late reply claimed position 7; the player is last behind 21 rivals, so 22 must stand.
    EXPECT_EQ(GameData.globalPos, 22);
}

TEST_F(RankingTest, TheServerRanksHugeValuesAndPlayersWithoutAProfile)
{
    OtherPlayer ann(Server(), "Ann");
    ann.SetRanking(9, 0, 0);
    // 29 nines are more than a Decimal holds, so the page is expected to give the largest Decimal.
    // The ID has no row among the players.
    Server().GetStore().Execute("INSERT INTO rankings VALUES ('NOBODY0000000000', ?, '0', '0')", QString(29, '9'));

    const Json page = ann.Ask(GetRanking, {{"offset", "0"}, {"sortBy", "Power"}, {"userID", "UNRANKED00000000"}});
    EXPECT_EQ(page["rankings"][0]["Value"].AsDecimal(), Decimal::MaxValue());
    EXPECT_EQ(page["rankings"][1]["Name"].ToString(), "Ann");
    EXPECT_TRUE(page["userPosition"].IsNull());
    EXPECT_EQ(ann.Post(GetRanking, {{"offset", "0"}, {"sortBy", "1; --"}, {"userID", ann.Id()}}).Status, 400);
}

} // namespace
} // namespace corvana
