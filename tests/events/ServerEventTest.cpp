/*
 * Follows an event package from a zip file in the server's folder to a boss fight on screen. The
 * first test hands crafted archives straight to the extraction; the others run the game against a
 * local server, where a package must be published before the start or restart that is to find it.
 * Downloads are judged by the requests that reached the server, and refusals by the messages they
 * leave. The boss's health is shared through the server, so the last test waits for it instead of
 * reading it at once.
 */
#include "core/game/Game.h"
#include "dungeons/fight/DungeonManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/package/DownloadEventImage.h"
#include "events/package/EventArchive.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Storage.h"
#include "platform/WebSocket.h"
#include "platform/ZipArchive.h"
#include "server/LocalServer.h"
#include "support/EventPackage.h"
#include "support/GameTest.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace corvana {
namespace {

using testing::Contains;

TEST(EventArchive, HostileArchivesAreRefusedAndWriteNothingOutsideTheirFolder)
{
    const QTemporaryDir home;
    const QByteArray half(EventArchive::MaxBytes / 2, 0);
    const std::string unsafe = "Unsafe path in event archive.";
    const std::string tooLarge = "Event archive is too large after extraction.";
    const auto folders = [](int count) {
        std::vector<ZipEntry> entries;
        for (int index = 0; index < count; ++index)
            entries.push_back({QByteArray::number(index) + '/'});
        return entries;
    };
    // An empty message means that the archive is accepted. Folders count towards the limit of 256
    // entries, and two halves fill the size limit exactly, so one byte more is refused. EventData2
    // begins with the name of the allowed folder, so comparing the start of the path as text would
    // let it through. The last entry gives its size as 10 but holds far more, so the real bytes
    // must be counted.
    const std::pair<std::vector<ZipEntry>, std::string> archives[] = {
        {folders(256), ""},
        {folders(257), "Event archive contains too many files."},
        {{{"../x", "x"}}, unsafe},
        {{{"a/../../EventData2/x", "x"}}, unsafe},
        {{{home.filePath("x").toUtf8(), "x"}}, unsafe},
        {{{"a", half}, {"deep/b", half}}, ""},
        {{{"a", half}, {"b", half + 'x'}}, tooLarge},
        {{{"bomb", half + half + half, 10}}, tooLarge},
    };
    for (const auto& [entries, refusal] : archives) {
        SCOPED_TRACE(entries.front().path.toStdString());
        // The archive lies outside home, so whatever appears in home comes from the extraction.
        const QTemporaryDir download;
        const QString folder = home.filePath("EventData");
        Storage::Write(download.filePath("event.zip"), Zip(entries));
        std::string error;
        try {
            EventArchive::ExtractZipSafely(download.filePath("event.zip"), folder);
        } catch (const ZipError& refused) {
            error = refused.what();
        }
        EXPECT_EQ(error, refusal);

        // The limit holds for refused archives too, since entries may be written before the
        // refusal.
        quint64 written = 0;
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            written += files.nextFileInfo().size();
        EXPECT_LE(written, EventArchive::MaxBytes);
        // Once the target folder is gone, anything left in home was written beside it.
        QDir(folder).removeRecursively();
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

class ServerEvent : public GameTest {
protected:
    void Publish(const std::vector<ZipEntry>& package)
    {
        Storage::Write(Server().DataFolder() + "/event.zip", Zip(package));
    }

    // Counts the GET requests alone; a request to the same path with another method is no
    // download.
    int Downloads() const { return std::ranges::count(RequestsTo("v1/Event/Get.php"), "GET", &HttpRequest::Method); }
};

TEST_F(ServerEvent, ThePackageIsDownloadedOnlyWhenItHasChanged)
{
    Start();
    EXPECT_FALSE(Shows("serverEvent"));

    Publish(EventPackage());
    Restart();
    EXPECT_TRUE(Shows("serverEvent"));
    EXPECT_EQ(GameData.eventTitle, "The Dragon King");
    // 73 hours later the event is over, and the unchanged package has not been fetched again.
    Restart(73 * 3600);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_FALSE(Shows("serverEvent")) << "it has ended";

    // The changed package is fetched, which makes two downloads, and only then refused for its
    // version.
    Publish(EventPackage(0));
    Restart();
    EXPECT_EQ(Downloads(), 2);
    EXPECT_FALSE(Shows("serverEvent")) << "version 0 is refused";

    Publish({{"../x", "x"}});
    Restart();
    EXPECT_THAT(LogLines, Contains("Błąd podczas przetwarzania wydarzenia: Unsafe path in event archive."));
}

TEST_F(ServerEvent, ASinglePictureIsFetchedOnceAndAFailureDeliversNothing)
{
    DownloadEventImage download;
    int delivered = 0;
    download.OnSpriteReady.Set(&download, [&](const QImage& image) { delivered += !image.isNull(); });
    const auto fetch = [&] {
        download.GetImage("logo.jpg", DownloadEventImage::ImageType::Big);
        Pass(0.1);
    };
    fetch();
    EXPECT_EQ(delivered, 0);
    EXPECT_THAT(LogLines, Contains("Błąd pobierania miniatury: ProtocolError"));

    const QString path = "/Event/Data/logo.jpg";
    Script(path, 200, Pictures::EncodeJpeg(Pictures::Get("icons/gift")));
    // One failure and two successful fetches make just two requests: the failure was not
    // remembered, while the second success was served without asking the server.
    fetch();
    fetch();
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(RequestsTo(path).size(), 2u);
}

TEST_F(ServerEvent, TwoPlayersWearDownOneBoss)
{
    // The settings and the package are in place before the game starts and joins.
    Storage::Write(Server().DataFolder() + "/settings.ini", "BossHealth=900\n");
    Publish(EventPackage());
    StartAt(8);
    Screenshot("ServerEventButton");
    const auto join = [this] {
        Click("serverEvent");
        Click("OpenEvents/start");
    };
    // The number on screen changes only after the server has answered, so it is polled.
    const auto awaitHealth = [this](const QString& health) { WaitFor([&] { return TextOf("bossHealth") == health; }); };
    join();
    awaitHealth("900");

    WebSocket bob;
    ASSERT_EQ(Await(bob.Connect(GameData.EventServerURL)), "");
    const auto bobHits = [&bob](int damage) {
        bob.Send(QString(R"({"type":2,"userID":"BOB0000000000002","damage":%1})").arg(damage));
    };
    // 900 - 200 - 3 x 10 = 670: the negative hit is ignored instead of healing the boss.
    bobHits(-500);
    bobHits(200);
    const Achievement& monsterTaps = *AchievementManager::Self->Find(AchievementEnum::TapMonster);
    const Decimal caveHealth = DungeonManager::instance->CurrentMonsterHP;
    for (int tap = 0; tap < 3; ++tap)
        Tap("bossEvent");
    awaitHealth("670");
    EXPECT_EQ(monsterTaps.Current, 0) << "neither the main fight nor a cave has been hit";
    EXPECT_EQ(DungeonManager::instance->CurrentMonsterHP, caveHealth);
    Pass(0.2);
    Screenshot("BossEvent");

    Click("bossEvent/back");
    EXPECT_TRUE(Shows("monster"));
    // This hit exceeds the 670 left, and the health must stop at 0.
    bobHits(1000);
    join();
    awaitHealth("0");
    EXPECT_TRUE(ShowsText("The boss has been defeated!"));

    // A day later the boss is back at 900, and one tap takes 10.
    JumpClock(24 * 3600);
    Tap("bossEvent");
    awaitHealth("890");

    // With the day before, this makes 73 hours, so the event ends and the main fight returns.
    JumpClock(49 * 3600);
    Pass(0.6);
    EXPECT_FALSE(Shows("bossEvent"));
    EXPECT_TRUE(GameData.ShowMonster);
}

} // namespace
} // namespace corvana
