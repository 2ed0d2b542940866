/*
 * Drives the game's exchanges with its server: event settings, the version check, avatar pictures,
 * the attempt limiter and text encryption. Tests that need a running game call Start. They script
 * a reply for one path, trigger the request and then look at game data, open panels, log lines or
 * the list of requests received. ButtonAfter and Fetch turn answers that arrive by callback into
 * plain return values. A script for something asked during start has to be set before Start or
 * Restart.
 */
#include "base/Record.h"
#include "core/game/Game.h"
#include "core/text/VersionManager.h"
#include "persistence/avatars/DownloadImage.h"
#include "persistence/avatars/UploadImage.h"
#include "persistence/remote/Load.h"
#include "persistence/remote/ViewUpdateAvailable.h"
#include "persistence/requests/AsymmetricEncryption.h"
#include "persistence/requests/RequestRateLimiter.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "server/LocalServer.h"
#include "support/GameTest.h"

#include <QDir>

namespace corvana {
namespace {

using testing::Contains;

class ServerLink : public GameTest {
protected:
    static constexpr char SettingsPath[] = "v2/Save/LoadGameSetting.php";
    static constexpr char PicturePath[] = "v1/download_image.php";

    /// What the event's button is told after these settings; nothing when it is left alone.
    std::optional<bool> ButtonAfter(const std::vector<EventSetting>& settings)
    {
        Script(SettingsPath, 200, Json::Object({{"status", "success"}, {"data", ToJson(settings)}}).WriteUtf8());
        Task<> request = Load::Instance->Init();
        std::optional<bool> shown;
        const QObject button;
        // The callback writes to a local variable, so it is tied to a button object that ends with
        // the same call and cannot be reached by a later notice.
        Load::Instance->weaponryAppreciation.Add(&button, [&](bool value) { shown = value; });
        Await(std::move(request));
        return shown;
    }

    QImage Fetch(const QString& userId, DownloadImage::ImageType type)
    {
        std::optional<QImage> result;
        // The downloader has to outlive the wait below, because a destroyed one drops its
        // callback.
        DownloadImage download;
        download.GetImageWithCallback(userId, type, [&](const QImage& image) { result = image; });
        // The callback must not run inside the call itself, even when the thumbnail is already on
        // the device.
        EXPECT_FALSE(result);
        WaitFor([&] { return result.has_value(); });
        return *result;
    }

    static QImage Photo()
    {
        QImage photo(1024, 1024, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        return photo;
    }
};

TEST_F(ServerLink, AnEventKeepsItsProgressUntilItsIdChangesOrItEnds)
{
    Start();
    EXPECT_EQ(GameData.wAData->EventStart, DateTime::Utc(2030, 3, 4, 12)) << "the local server's own window";

    const EventSetting running{5, "Weaponry", "2030-03-04 14:00:00", 72, 3};
    GameData.Level = 5;
    // The event is running, but level 5 is too low for the button; the same setting at level 6
    // shows it.
    EXPECT_EQ(ButtonAfter({running}), false);
    GameData.Level = 6;
    GameData.wAData->Points = 900;
    // The entry with another name is passed over, and the Weaponry entry after it is used.
    EXPECT_EQ(ButtonAfter({{9, "Other", "2020-01-01 00:00:00"}, running}), true);
    // A date with a T instead of the space is not taken: the button hears nothing, and the 900
    // points and the Shield type stay although id 9 differs from 5.
    EXPECT_EQ(ButtonAfter({{9, "Weaponry", "2030-03-04T14:00:00", 72}}), std::nullopt);
    EXPECT_EQ(GameData.wAData->Points, 900);
    EXPECT_EQ(GameData.wAData->Type, WASprieType::Shield);

    // The new id 6 clears the points at once, while the button stays hidden because this event
    // only starts the next day.
    EXPECT_EQ(ButtonAfter({{6, "Weaponry", "2030-03-05 14:00:00", 72}}), false);
    EXPECT_EQ(GameData.wAData->Points, 0);

    // The first Weaponry entry decides. It is already over, so the event data is dropped, and the
    // running entry behind it is not used as a fallback.
    EXPECT_EQ(ButtonAfter({{6, "Weaponry", "2030-03-04 14:00:00", 1}, running}), false);
    EXPECT_FALSE(GameData.wAData);
}

TEST_F(ServerLink, UnreadableSettingsAreAFailedReplyAndTheNextLevelStillTestsTheButton)
{
    Script(SettingsPath, 200, "<html>");
    Start();
    // A reply with status 200 that cannot be parsed is not asked for again, so one request is all
    // the server sees.
    EXPECT_EQ(RequestsTo(SettingsPath).size(), 1u);
    EXPECT_THAT(LogLines, Contains("LoadGameSetting failed or returned no data"));

    std::vector<bool> told;
    const QObject button;
    Load::Instance->weaponryAppreciation.Add(&button, [&](bool shown) { told.push_back(shown); });
    // An end one hour ahead makes the event a running one, so reaching level 6 is enough to show
    // the button without any settings from the server.
    GameData.wAData->EventEnd = Clock::UtcNow().AddHours(1);
    GameData.Level = 6;
    Game::Instance->OnNewLevel();
    EXPECT_THAT(told, testing::ElementsAre(true));
}

TEST_F(ServerLink, OnlyANewerBuildOpensTheUpdateNotice)
{
    Start();
    EXPECT_FALSE(Panel<ViewUpdateAvailable>());

    // The version is far higher, but the reply also carries an error, so its version must not
    // count.
    Script("v1/Check.php", 200, R"({"Version":9999,"Error":3})");
    Restart();
    EXPECT_FALSE(Panel<ViewUpdateAvailable>());

    // One above the running build is the smallest version that counts as newer.
    Script("v1/Check.php", 200, Json::Object({{"Version", VersionManager::Bundle + 1}}).WriteUtf8());
    Restart();
    Screenshot();
    QString opened;
    const QObject store;
    Device::OnOpenUrl().Add(&store, [&](const QString& url) { opened = url; });
    Click("update");
    EXPECT_EQ(opened, "market://details?id=com.Tarnwick.Corvana");
    // Opening the store page does not close the notice.
    EXPECT_TRUE(Panel<ViewUpdateAvailable>());
}

TEST_F(ServerLink, AnotherPlayersThumbnailIsDownloadedOnceAndTheFullPictureEveryTime)
{
    // SendTexture takes no user id, so the game becomes Bob for the upload and Ann afterwards.
    const QString bob = GameData.userID = "BOB0000000000002";
    Await(UploadImage::SendTexture(Photo()));
    GameData.userID = "ANN0000000000001";
    // A cached file that is no picture must be replaced by a download, not handed out or treated
    // as a hit.
    Storage::Write(Storage::CachePath(bob + "_thumbnail.jpg"), "no picture");

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Fetch(bob, DownloadImage::ImageType::Thumbnail).width(), 128);
        EXPECT_EQ(Fetch(bob, DownloadImage::ImageType::Big).width(), 1024);
    }
    // Round one asks for the thumbnail and the full picture, round two only for the full picture,
    // which makes 2 + 1 = 3.
    EXPECT_EQ(RequestsTo(PicturePath).size(), 3u);
    // Ann has uploaded nothing; the callback still comes, with a null image.
    EXPECT_TRUE(Fetch(GameData.userID, DownloadImage::ImageType::Big).isNull());
}

TEST_F(ServerLink, AMalformedIdNamesNoFileAndADeadDownloaderCallsNobody)
{
    // The scripted reply gives a picture for whatever id is asked, so only the file name can keep
    // the download out of the cache.
    Script(PicturePath, 200, Pictures::EncodeJpeg(Photo()));
    EXPECT_FALSE(Fetch("../escape", DownloadImage::ImageType::Thumbnail).isNull());
    // cleanPath resolves the "..", so the check looks at the place beside the cache folder where
    // the file would land.
    EXPECT_FALSE(Storage::Exists(QDir::cleanPath(Storage::CachePath("../escape_thumbnail.jpg"))));

    // The temporary downloader is gone at the end of this statement, before its reply can be
    // handled.
    DownloadImage().GetImageWithCallback("BOB", DownloadImage::ImageType::Big, [](const QImage&) { ADD_FAILURE(); });
    Pass(0.1);
    EXPECT_THAT(LogLines, Contains("Pobieranie obrazu anulowane"));
}

TEST_F(ServerLink, TheLimiterAllowsFiveAttemptsInAnyMinute)
{
    // Attempts fall at 0, 2, 4, 6 and 8 seconds and the loop ends at 10, so the first one leaves
    // the minute 50 seconds later. At exactly 60 it still counts; at 60.5 it does not.
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_TRUE(RequestRateLimiter::IsAllowed("ann"));
        RequestRateLimiter::RecordAttempt("ann");
        Skip(2);
    }
    EXPECT_FALSE(RequestRateLimiter::IsAllowed("ann"));
    EXPECT_FLOAT_EQ(RequestRateLimiter::GetCooldownRemaining("ann"), 50);
    EXPECT_TRUE(RequestRateLimiter::IsAllowed("bob"));
    Skip(50);
    EXPECT_FALSE(RequestRateLimiter::IsAllowed("ann"));
    Skip(0.5);
    EXPECT_TRUE(RequestRateLimiter::IsAllowed("ann"));
}

TEST(Scrambler, KeepsZeroBytesAndSurrogatePairs)
{
    // The key repeats as "ababa", which gives the bytes 0, 0, 2, 3, 3; the leading zeros must not
    // cut the result short.
    EXPECT_EQ(Scrambler::ToBase64(Scrambler::Xor("abcab", "ab")), "AAACAwM=");
    // Text that begins with the key becomes zero bytes when XORed with it, and the emoji takes two
    // UTF-16 units; both have to survive the round trip.
    for (const QString& text : {QString(), QString(BuildSettings::ScramblerKey) + "x", QString("Żółw 😀")})
        EXPECT_EQ(AsymmetricEncryption::Decrypt(AsymmetricEncryption::Encrypt(text)), text);
}

} // namespace
} // namespace corvana
