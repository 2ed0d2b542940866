/*
 * Plays sessions whose upload is refused, left hanging, cut off or overtaken by another device,
 * and checks which save the next start loads. Play changes the progress, Minimise, Quit or Kill
 * ends or interrupts the session, and the script on the upload path decides what the server gets
 * to store. Now and OnServer read the running game and the server's row into the same Progress
 * type so that they can be compared. Now has to be called while the session still runs, and the
 * script is emptied before a start that should upload again.
 */
#include "core/text/Language.h"
#include "economy/managers/ManagerItem.h"
#include "economy/managers/OpenManagersPanel.h"
#include "persistence/cloud/SecureDataCompressor.h"
#include "persistence/save/GameSaveManager.h"
#include "persistence/save/LoadGame.h"
#include "platform/BuildSettings.h"
#include "platform/Lifecycle.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "server/LocalServer.h"
#include "shell/panels/MessageBox.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

#include <QDir>

namespace corvana {
namespace {

const QString UploadPath = "v1/Save/Save.php";

/// What a session changes, as the player would check it: kills, money and an upgrade card.
struct Progress {
    qint64 kills = 0;
    BigInt money;
    int extraMoneyCard = 0;

    bool operator==(const Progress&) const = default;
    // GoogleTest uses this operator to print both sides of a failed comparison.
    friend std::ostream& operator<<(std::ostream& stream, const Progress& progress)
    {
        return stream << progress.kills << " kills, " << progress.money.ToString().toStdString() << " money, card "
                      << progress.extraMoneyCard;
    }
};

/// A reply that breaks off after its first bytes.
HttpReply CutReply()
{
    // The status stays 200 while the result says the connection failed, so a caller that looked
    // only at the status would take the upload for confirmed.
    HttpReply reply = HttpReply::Answer(200, "suc");
    reply.Result = HttpResult::ConnectionError;
    reply.Error = "Remote host closed the connection";
    return reply;
}

class UnconfirmedSaves : public GameTest {
protected:
    /// A game with money for an upgrade card, whose save the server holds.
    void StartWithServerCopy()
    {
        StartAt(8, [] { Wallet().SetCoins(100'000); });
    }

    static Progress Now() { return {GameData.GlobalMonsterKills, Wallet().Money(), GameData.ExtraMoneyItem}; }

    Progress OnServer(const QString& account)
    {
        // Reads the stored row itself, so it also works after the game has quit. A missing row or
        // an unreadable save fails at value() instead of comparing as empty progress.
        const QByteArray envelope =
            Server().GetStore().First("SELECT main FROM saves WHERE userID = ?", account).value().Bytes("main");
        const SaveData save = LoadGame::DeserializeSave(
                                  SecureDataCompressor::DecryptAndDecompress(envelope, BuildSettings::CloudPassword))
                                  .value();
        return {save.GlobalMonsterKills, save.Dollars, save.ExtraMoneyItem};
    }

    /// Kills three monsters and buys an upgrade card, through the window.
    void Play()
    {
        const qint64 kills = GameData.GlobalMonsterKills;
        // Each tap gets damage equal to the monster's remaining health, so one hit kills; the real
        // damage is put back right after, before it can end up in a save. The limit of 30 taps
        // keeps a tap that hits nothing from looping forever.
        for (int tap = 0; tap < 30 && GameData.GlobalMonsterKills < kills + 3; ++tap) {
            const Decimal damage = std::exchange(GameData.Damage, GameData.currentMonsterHP);
            Tap("monster");
            GameData.Damage = damage;
            Pass(0.6);
        }
        Click("menuUpgrades");
        RowModel& cards = Panel<OpenManagersPanel>()->createdList;
        const auto rows = cards.Rows<ManagerItem>();
        // The card's row is brought into view first, and a moment passes, so that its buy button
        // is there to be clicked.
        cards.FocusOn(cards.IndexOf(*std::ranges::find(rows, "ExtraMoneyItem", &ManagerItem::Kind)));
        Pass(0.05);
        Click("ExtraMoneyItem/buy");
        Click("menuUpgrades");
    }

    /// The session's progress, and whatever the automatic hits have added since the start.
    static void ExpectTheSession(const Progress& session)
    {
        // Only a purchase changes the card, so it must match exactly, while kills and money may
        // have grown.
        EXPECT_EQ(GameData.ExtraMoneyItem, session.extraMoneyCard);
        EXPECT_GE(GameData.GlobalMonsterKills, session.kills);
        EXPECT_GE(Wallet().Money(), session.money);
    }

    /// The save on going to the background, with time for every attempt and its time-out.
    void Minimise()
    {
        Lifecycle::SetInBackground(true);
        Skip(40, 0.25);
        // Coming back leaves the game running, so the test can choose between Quit, Kill and more
        // play.
        Lifecycle::SetInBackground(false);
        Pass(0.1);
    }
};

TEST_F(UnconfirmedSaves, ASessionThatNoUploadReachedLoadsAtTheNextStartAndIsUploadedThen)
{
    struct Failure {
        const char* name;
        std::function<void(HttpExchange&)> answer;
    };
    // The three ways differ for the uploader: a clear refusal, no answer until the time-out, and
    // an answer that ends in a connection error.
    const Failure failures[] = {
        {"refused with 503", [](HttpExchange& exchange) { exchange.Answer(HttpReply::Answer(503)); }},
        {"hung", [](HttpExchange& exchange) { exchange.Hold(); }},
        {"cut off", [](HttpExchange& exchange) { exchange.Answer(CutReply()); }},
    };
    StartWithServerCopy();
    const QString account = GameData.userID;
    for (const auto& [name, answer] : failures) {
        SCOPED_TRACE(name);
        // Read anew in each round, because the round before has put its own session on the server.
        const Progress older = OnServer(account);
        Script(UploadPath, answer);
        Play();
        const Progress session = Now();
        // If Play had changed nothing, the checks below would pass whichever save was loaded.
        ASSERT_NE(session, older);
        Minimise();
        Quit();
        ASSERT_EQ(OnServer(account), older) << "no upload of the session reached the server";

        Script(UploadPath, {});
        Start();
        ExpectTheSession(session);
        EXPECT_FALSE(Panel<MessageBox>()) << "the device kept the session";
        // Taken after the start, not from the session, because automatic hits may have added to
        // it; this is what Quit then has to upload.
        const Progress loaded = Now();
        Quit();
        EXPECT_EQ(OnServer(account), loaded);
        // The next round's Play needs a running game.
        Start();
    }
}

TEST_F(UnconfirmedSaves, ASessionEndedByACrashAfterAFailedSaveLoadsToo)
{
    StartWithServerCopy();
    Script(UploadPath, 503, {});
    Play();
    const Progress session = Now();
    Minimise();
    // The process ends without the save that Quit makes, so what Minimise left on the device is
    // all there is to load.
    Kill();

    Script(UploadPath, {});
    Start();
    ExpectTheSession(session);
    const Progress loaded = Now();
    // Going to the background uploads without ending the game, and the first attempt now succeeds,
    // so a short wait is enough.
    Lifecycle::SetInBackground(true);
    Pass(0.1);
    EXPECT_EQ(OnServer(GameData.userID), loaded);
}

TEST_F(UnconfirmedSaves, AnUploadThatTheServerKeptThoughItsReplyWasCutIsNoReasonToLoseTheLaterOnes)
{
    StartWithServerCopy();
    const QString account = GameData.userID;
    bool kept = false;
    // The first attempt reaches the server's store and its reply breaks off; every attempt after it is refused.
    Script(UploadPath, [&](HttpExchange& exchange) {
        // exchange returns the old value: false for the first attempt, which goes on to be stored,
        // and true for all later ones.
        if (std::exchange(kept, true)) {
            exchange.Answer(HttpReply::Answer(503));
            return;
        }
        // The script answers in place of the server's own handler, so the test has to write the
        // uploaded save into the row itself.
        Server().GetStore().Execute("UPDATE saves SET main = ? WHERE userID = ?", exchange.Request.Files().at(0).Bytes,
                                    account);
        exchange.Answer(CutReply());
    });
    Play();
    Minimise();
    ASSERT_TRUE(kept);
    // The server now holds the first session, though the game was only told of a broken
    // connection.
    const Progress keptOnServer = OnServer(account);
    Play();
    const Progress session = Now();
    ASSERT_NE(session, keptOnServer);
    Quit();
    ASSERT_EQ(OnServer(account), keptOnServer);

    Script(UploadPath, {});
    Start();
    // The server's copy differs from the one the device last had confirmed, yet it came from this
    // device, so it must not be mistaken for another device's save and replace the later session.
    ExpectTheSession(session);
}

TEST_F(UnconfirmedSaves, ACopyThatAnotherDeviceSavedMeanwhileWinsOverTheSession)
{
    StartWithServerCopy();
    const QString account = GameData.userID;
    Script(UploadPath, 503, {});
    Play();
    Minimise();
    Kill();
    // The other installation's uploads have to reach the server, or there would be no newer copy
    // to win.
    Script(UploadPath, {});

    SwitchInstallation("b");
    // The second installation knows no account yet; giving it this id makes its start load the
    // server's copy, which is from before the card was bought.
    Settings::SetString(LoadGame::UserIdSetting, account);
    Start();
    ASSERT_EQ(GameData.userID, account);
    EXPECT_EQ(GameData.ExtraMoneyItem, 0);
    // An amount the first installation never had shows later whose copy was loaded.
    Wallet().SetRubies(777);

    SwitchInstallation("a");
    Start();
    EXPECT_EQ(Wallet().Rubies(), 777);
    EXPECT_EQ(GameData.ExtraMoneyItem, 0) << "the session played on this device is gone";
}

TEST_F(UnconfirmedSaves, ASaveThatReachesNeitherTheServerNorTheDeviceSaysSoOnce)
{
    Start();
    Script(UploadPath, 503, {});
    // A plain file at the folder's path makes every write below it fail. This comes after Start,
    // so only the saving is disturbed.
    QDir(Storage::DataPath()).removeRecursively();
    Storage::Write(Storage::DataPath(), "a file where the game's folder should be");

    Await(GameSaveManager::Instance->SaveNowAsync());
    Settle();
    ASSERT_TRUE(Panel<MessageBox>());
    Screenshot("SaveFailedNotice");
    // Dismissing also closes the box, so a box found after the second save would be a new one.
    EXPECT_EQ(DismissMessage(), Language::Load("SaveFailed.Message"));

    Await(GameSaveManager::Instance->SaveNowAsync());
    Settle();
    EXPECT_FALSE(Panel<MessageBox>()) << "the player has been told";
}

} // namespace
} // namespace corvana
