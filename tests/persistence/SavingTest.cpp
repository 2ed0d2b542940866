/*
 * Follows a save from the running game to its stored copies and back. SaveNowAsync turns the state
 * into one text, which is uploaded as a compressed and encrypted envelope and also kept in a local
 * snapshot file. The server holds a main copy and a backup, and the loading tests damage or block
 * these to see which copy the game picks. Other tests cover when saves start, how they wait for
 * each other, and what happens on quitting or without a network. The last two work on the
 * transport and the envelope without starting the game.
 */
#include "LateGameSave.h"

#include "core/wallet/CurrencyManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/cloud/SaveToServer.h"
#include "persistence/cloud/SecureDataCompressor.h"
#include "persistence/save/GameSaveManager.h"
#include "persistence/save/LoadGame.h"
#include "persistence/save/SaveState.h"
#include "platform/BuildSettings.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/Lifecycle.h"
#include "platform/Network.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "server/LocalServer.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"

#include <QProcess>

namespace corvana {
namespace {

using Result = SaveDataResult::ResultEnum;
using testing::Contains;

const QString UploadPath = "v1/Save/Save.php";
const QString DownloadPath = "v1/Save/Load.php";

// Makes an envelope with the password that the game uses, so a test can pass its own text off as a
// stored copy.
QByteArray Seal(const QString& text)
{
    return SecureDataCompressor::CompressAndEncrypt(text, BuildSettings::CloudPassword);
}

class Saving : public GameTest {
protected:
    void SaveWithRubies(int rubies)
    {
        CurrencyManager::Instance->SetRubies(rubies);
        // Waits for the save to end, so that saves made one after another reach the server in that
        // order.
        Await(GameSaveManager::Instance->SaveNowAsync());
    }

    /// Leaves 1 ruby in the backup, 2 in the main copy and 3 in the local snapshot, and the game closed.
    void LeaveThreeCopies()
    {
        Start();
        SaveWithRubies(1);
        SaveWithRubies(2);
        // The server moves the main copy to the backup on each accepted save, so two saves leave 2
        // in the main copy and 1 in the backup. The 400 makes the third upload fail, and its 3
        // gets no further than the local snapshot.
        Script(UploadPath, 400, {});
        SaveWithRubies(3);
        // Takes the scripted refusal away, so that later requests reach the test server's own
        // handling again.
        Script(UploadPath, {});
        // Kill ends the game without a save. A normal close would upload 3 and upset the three
        // copies.
        Kill();
    }

    // Starts the game, reads the rubies that it loaded and kills it again. As nothing is saved on
    // the way out, a test can call this several times on the same copies.
    qint64 RubiesAfterStart()
    {
        Launch();
        WaitFor([] { return GameData.GameLoaded; });
        const qint64 rubies = CurrencyManager::Instance->Rubies();
        Kill();
        return rubies;
    }

    /// The text of the last upload and the text of the local snapshot.
    std::pair<QString, QString> WrittenTexts() const
    {
        // Needs at least one upload, since back() on an empty list is undefined.
        const QByteArray envelope = RequestsTo(UploadPath).back().Files().at(0).Bytes;
        return {SecureDataCompressor::DecryptAndDecompress(envelope, BuildSettings::CloudPassword),
                QString::fromUtf8(SaveFile::Load("snapshot", BuildSettings::SnapshotPassword))};
    }

    void SetMainCopy(const QByteArray& bytes) { Server().GetStore().Execute("UPDATE saves SET main = ?", bytes); }
    std::size_t Uploads() const { return RequestsTo(UploadPath).size(); }
};

TEST_F(Saving, ClosingTheWindowSavesAnEnvelopeThatStandardToolsOpen)
{
    Start();
    const QString account = GameData.userID;
    CurrencyManager::Instance->SetRubies(4321);
    // Restart closes the game, which saves it, and then loads it again, so the 4321 below has made
    // the whole trip.
    Restart();
    EXPECT_EQ(GameData.userID, account);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 4321);

    const QByteArray envelope = Server().GetStore().First("SELECT main FROM saves").value().Bytes("main");
    QProcess tools;
    // The first argument after the command becomes $0 and the second $1. The key is the SHA-256 of
    // the password, 64 hex digits, and the IV is the first 16 bytes of the envelope, 32 hex
    // digits. The rest is the ciphertext, with gzip data inside. The machine that runs this test
    // needs sh, openssl and gzip.
    tools.start("sh", {"-c", "openssl enc -d -aes-256-cbc -K $0 -iv $1 | gzip -d",
                       Crypto::Sha256(BuildSettings::CloudPassword).toHex(), envelope.left(16).toHex()});
    tools.write(envelope.mid(16));
    // Tells openssl that its input has ended. Without this it would go on waiting for more, and
    // waitForFinished would time out.
    tools.closeWriteChannel();
    ASSERT_TRUE(tools.waitForFinished());
    const Json save = Json::Parse(tools.readAllStandardOutput()).value();
    EXPECT_EQ(save.Size(), 103);
    EXPECT_EQ(save["Rubies"], 4321);
}

TEST_F(Saving, ASaveWritesTheSameBytesForTheSameState)
{
    Start();
    // Keeps the stored leave time in the snapshot. The current time would change the text, and
    // with it the hash, on every run.
    GameData.offlineTaken = false;
    SaveState::Restore(LoadGame::DeserializeSave(LateGameSave().Write()).value());
    // Texts that need escapes, and numbers at the edges of their forms.
    GameData.userName = QString("\x01\tą\\\u2028") + QChar(0xd83d);
    GameData.GSMusic = 1e-7f;
    GameData.flyCooldownMinutes = -2.5e300;
    GameData.Points = Decimal::Parse("-0.000000051").value();
    // This number is 2^96 - 1.
    GameData.CollectMeat = Decimal::Parse("79228162514264337593543950335").value();
    BackpackManager& backpack = *BackpackManager::Instance;
    for (int entry = 0; entry < 400; ++entry) {
        // The step of 7 with the remainder walks through the rows and starts over at the end of
        // the table, the same way on each run. Gear gets stars unless the entry number divides by
        // 3, and everything else gets fragments. Entry 7 gives New(row, 3, 0) for gear and
        // New(row, 0, 8) otherwise, while entry 6 gives New(row, 0, 7) even for gear.
        const BackpackPtr& row = backpack.items[entry * 7 % backpack.items.size()];
        backpack.itemsInBackpack.push_back(row->IsGear() && entry % 3 ? Backpack::New(row, 1 + entry % 5, 0)
                                                                      : Backpack::New(row, 0, 1 + entry % 11));
    }

    Await(GameSaveManager::Instance->SaveNowAsync());
    const auto [uploaded, snapshot] = WrittenTexts();
    EXPECT_EQ(uploaded, snapshot);
    // What this game has always written for that state.
    EXPECT_EQ(uploaded.size(), 24'627);
    // The hash is taken over the UTF-8 bytes, while the size above counts UTF-16 units. A change
    // in key order, number form or escaping changes the hash.
    EXPECT_EQ(Crypto::Sha256(uploaded.toUtf8()).toHex(),
              "6a5e715629dcc5f0e2a41247d5a45953ea2642686e42d974a77870f518451647");
}

TEST_F(Saving, WhatChangesWhileASaveIsWrittenOutWaitsForTheNextSave)
{
    Start();
    CurrencyManager::Instance->SetRubies(7);
    std::vector<BackpackPtr>& owned = BackpackManager::Instance->itemsInBackpack;
    const BackpackPtr sword = BackpackManager::Instance->FindRow(101);
    for (int entry = 0; entry < 3000; ++entry)
        owned.push_back(Backpack::New(sword, 1, 0));
    const std::size_t entries = owned.size();
    const int stars = owned.front()->Stars;

    // The save has to take its full copy of the state before this call returns, because the
    // changes below follow at once, before anything waits for it.
    const Task<> save = GameSaveManager::Instance->SaveNowAsync();
    CurrencyManager::Instance->SetRubies(8);
    // The list holds pointers, so a snapshot that copied just the pointers would pick up the new
    // Stars and OID. The pop_back does the same check for the length of the list.
    owned.front()->Stars = stars + 4;
    owned.front()->OID = 1;
    owned.pop_back();
    Await(save);

    for (const QString& text : {WrittenTexts().first, WrittenTexts().second}) {
        const Json saved = Json::Parse(text).value();
        EXPECT_EQ(saved["Rubies"], 7);
        EXPECT_EQ(saved["Items"].Size(), entries);
        EXPECT_EQ(saved["Items"][0]["Stars"], stars);
        EXPECT_NE(saved["Items"][0]["OID"], 1);
    }
    // The next save does carry the changed OID, so the change was put off and not lost.
    Await(GameSaveManager::Instance->SaveNowAsync());
    EXPECT_EQ(Json::Parse(WrittenTexts().second).value()["Items"][0]["OID"], 1);
}

TEST_F(Saving, LoadsTheMainCopyThenTheBackupThenTheSnapshot)
{
    LeaveThreeCopies();
    // The main copy is the one that the snapshot was made on, so the refused save in the snapshot is the newer one.
    EXPECT_EQ(RubiesAfterStart(), 3);

    // The first value cannot be opened at all. The second opens properly, but its Level has the
    // wrong type, so the record is refused. Either way the game turns to the backup with 1 and not
    // to the snapshot with 3.
    for (const QByteArray& damaged : {QByteArray(64, 'x'), Seal(R"({"Level":"high"})")}) {
        SetMainCopy(damaged);
        EXPECT_EQ(RubiesAfterStart(), 1);
    }

    // With the server failing, the snapshot's 3 is loaded. The last download request still asks
    // for the main copy.
    Script(DownloadPath, 503, {});
    EXPECT_EQ(RubiesAfterStart(), 3);
    EXPECT_EQ(RequestsTo(DownloadPath).back().Value("backup"), "false") << "an error is no reason for the backup";
}

TEST_F(Saving, WithoutAnyCopyInReachTheAccountIsKeptAndNothingIsUploaded)
{
    LeaveThreeCopies();
    const QString account = Settings::GetString("userId");
    const std::size_t uploads = Uploads();
    // Cutting 40 bytes off the end spoils the snapshot, and the script below puts both server
    // copies out of reach. The file has to exist here, which LeaveThreeCopies sees to.
    Storage::Write(SaveFile::FilePath(), Storage::Read(SaveFile::FilePath()).value().chopped(40));
    Script(DownloadPath, [](HttpExchange& exchange) { exchange.Answer(HttpReply::NoConnection()); });

    Launch();
    WaitFor([] { return Panel<MessageBox>() != nullptr; });
    EXPECT_EQ(GameSaveManager::Instance->LastLoadStatus(), Result::ERROR);
    // Runs past the five-minute save, and Quit then goes through a normal close. Neither may
    // upload, or the state of a failed load would replace the good copies on the server.
    Skip(310, 5);
    Quit();

    EXPECT_EQ(Uploads(), uploads);
    EXPECT_EQ(Settings::GetString("userId"), account);
}

TEST_F(Saving, TheSnapshotOfAnotherAccountIsIgnored)
{
    LeaveThreeCopies();
    // The snapshot still names the account that LeaveThreeCopies played with. Had the game taken
    // it, the result would be 3 and not 0.
    Settings::SetString("userId", "UNKNOWN000000001");
    EXPECT_EQ(RubiesAfterStart(), 0);
    EXPECT_THAT(LogLines, Contains("Local recovery snapshot belongs to a different account and will be ignored."));
}

TEST_F(Saving, SavesEveryFiveMinutesAndInTheBackground)
{
    Start();
    const std::size_t uploads = Uploads();
    // Subtracting the time already spent brings the clock to 299 however long the start took. The
    // next two seconds cross the 300 at which the save is due.
    Skip(299 - Clock::Time());
    EXPECT_EQ(Uploads(), uploads);
    Skip(2);
    EXPECT_EQ(Uploads(), uploads + 1);

    Lifecycle::SetInBackground(true);
    Pass(0.1);
    EXPECT_EQ(Uploads(), uploads + 2);
    EXPECT_NEAR(GameData.Online, 301, 2);
}

TEST_F(Saving, TheFinalSaveWaitsItsTurnAndASecondRequestQuitsAtOnce)
{
    Start();
    HeldReplies uploads = HoldReplies(UploadPath);
    // This save stays unfinished because its upload gets no reply. The final save that RequestQuit
    // asks for has to wait behind it, so just one upload has arrived.
    GameSaveManager::Instance->SaveNowAsync();
    Lifecycle::RequestQuit();
    Pass(1);
    ASSERT_EQ(uploads.Count(), 1);

    // Ends the first save and lets the final one upload. Count goes on to 2, as it includes
    // requests already answered, and the game stays open while the second reply is missing.
    uploads.Answer(HttpReply::Answer(200, "ok"));
    Pass(1);
    EXPECT_EQ(uploads.Count(), 2);
    EXPECT_FALSE(Lifecycle::HasQuit());

    Lifecycle::RequestQuit();
    EXPECT_TRUE(Lifecycle::HasQuit());
}

TEST_F(Saving, ASaveThatStillWaitsItsTurnDoesNotRunWhileTheGameIsTakenDown)
{
    Start();
    // This request is never answered, which keeps the first save from ending and the second one
    // waiting.
    Script("v1/Setting/SetUser.php", [](HttpExchange& exchange) { exchange.Hold(); });
    GameSaveManager::Instance->SaveNowAsync();
    GameSaveManager::Instance->SaveNowAsync();
    Pass(1);
    // Counted after the first save has had its time, so any further upload could come only from
    // Kill.
    const std::size_t uploads = Uploads();
    Kill();
    EXPECT_EQ(Uploads(), uploads);
}

TEST_F(Saving, OfflineTheBoxReturnsOnRetryAndClosingSavesNothing)
{
    Start();
    const std::size_t uploads = Uploads();
    Network::SetReachable(false);
    Skip(300, 5);
    Settle();
    Screenshot("NoInternet");
    Click("MessageBox/cancel");
    ASSERT_TRUE(Panel<MessageBox>());

    // With the network back, an upload would be possible again, so the unchanged count shows that
    // closing from this box really skips the save.
    Network::SetReachable(true);
    Click("MessageBox/ok");
    EXPECT_TRUE(Lifecycle::HasQuit());
    EXPECT_EQ(Uploads(), uploads);
}

TEST_F(Saving, TheTransportRetriesOnlyWhatMayPassAndReadsEveryWordingOfAReply)
{
    // Each case gives one reply to both an upload and a download. The attempts are the requests
    // that each of the two makes before it settles on its result.
    struct Case {
        int status;
        QByteArray body;
        Result upload;
        Result download;
        std::size_t attempts;
    };
    // An upload succeeds on a 200 with a word of success, whatever its case or surrounding space.
    // An empty 200 is an error, and so is "success" with a 401. A download calls a 200 that it
    // cannot open corrupted, and reads "not found" from the status 404 or from the body of another
    // refusal. The 429 and 500 are tried three times, the others once.
    const Case cases[] = {
        {200, " Success\n", Result::OK, Result::CORRUPTED, 1},
        {200, R"({"status":"OK","data":true})", Result::OK, Result::CORRUPTED, 1},
        {200, "", Result::ERROR, Result::CORRUPTED, 1},
        {200, Seal("{}"), Result::ERROR, Result::OK, 1},
        {404, "", Result::ERROR, Result::NOTFOUND, 1},
        {400, "not_found", Result::ERROR, Result::NOTFOUND, 1},
        {403, R"({"status":"NOT_FOUND"})", Result::ERROR, Result::NOTFOUND, 1},
        {401, "success", Result::ERROR, Result::ERROR, 1},
        {429, "", Result::ERROR, Result::ERROR, 3},
        {500, "<html>", Result::ERROR, Result::ERROR, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.status << ' ' << each.body.left(30).toStdString());
        Script(UploadPath, each.status, each.body);
        Script(DownloadPath, each.status, each.body);
        const std::size_t before = Uploads();
        EXPECT_EQ(Await(SaveToServer::SendAsync("{}", "A")), each.upload);
        EXPECT_EQ(Await(SaveToServer::DownloadFileAsync("A", false)).Status, each.download);
        EXPECT_EQ(Uploads() - before, each.attempts);
        // Holds because both calls make the same number of requests in each case and no running
        // game adds any.
        EXPECT_EQ(RequestsTo(DownloadPath).size(), Uploads());
    }

    const std::size_t before = Uploads();
    // The base64 text has 68,268 characters of 6 random bits each, so compression cannot bring it
    // much below the original 51,200 bytes. That is over the limit for an upload.
    EXPECT_EQ(Await(SaveToServer::SendAsync(Crypto::RandomBytes(51'200).toBase64(), "A")), Result::ERROR);
    EXPECT_EQ(Uploads(), before) << "an oversized save is not sent";
}

TEST(SaveEnvelope, DamageAndExcessAreErrors)
{
    const auto open = [](const QByteArray& bytes) {
        return SecureDataCompressor::DecryptAndDecompress(bytes, BuildSettings::CloudPassword);
    };
    const QString text = QString("Żółw %1").arg(QString(Crypto::RandomBytes(40).toHex()));
    const QByteArray envelope = Seal(text);
    EXPECT_EQ(open(envelope), text);
    // The same text gives a different envelope each time, so tests compare opened texts and not
    // sealed bytes.
    EXPECT_NE(Seal(text), envelope);

    // Covers every shorter length from the empty envelope up to one missing byte.
    for (qsizetype size = 0; size < envelope.size(); ++size)
        EXPECT_THROW(open(envelope.left(size)), std::runtime_error) << "cut to " << size;
    // Begins after the IV, so this loop says nothing about a changed IV. One bit is flipped at
    // each position, always in a fresh copy.
    for (qsizetype at = Crypto::IvSize; at < envelope.size(); ++at) {
        QByteArray flipped = envelope;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        EXPECT_THROW(open(flipped), std::runtime_error) << "flipped at " << at;
    }

    // Each 'x' is one byte in UTF-8, so the text is exactly as large as the limit. That size still
    // opens, and one byte more is an error.
    const QString largest(SecureDataCompressor::MaxDecompressedBytes, 'x');
    EXPECT_EQ(open(Seal(largest)).size(), largest.size());
    EXPECT_THROW(open(Seal(largest + 'x')), std::runtime_error);
    EXPECT_THROW(SecureDataCompressor::DecryptAndDecompress(envelope, "another"), std::runtime_error);
}

} // namespace
} // namespace corvana
