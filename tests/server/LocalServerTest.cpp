/*
 * Runs a server behind the fixture and checks behaviour that crosses features: saves, refused
 * input, rollback of failing routes, account deletion, the weekly event and a taken port. Requests
 * go in through HTTP, and their effects are read through later requests, the store or a chat
 * connection. Time is the fixture's `now`, which the tests move by hand, and Restart shows what
 * outlives the running server.
 */
#include "ServerFixture.h"

#include "platform/Pictures.h"
#include "server/Players.h"

#include <QImage>
#include <QSettings>

namespace corvana::server {
namespace {

class Server : public ServerFixture {
protected:
    HttpReply Upload(const QString& userId, const QByteArray& bytes)
    {
        // The file name is a path and the type is text, yet the tests get the bytes back
        // unchanged: neither may affect what is stored.
        return Send(Post("v1/Save/Save.php").Field("userID", userId).File("saveData", bytes, "../x", "text/plain"));
    }

    HttpReply Download(const QString& userId, bool backup)
    {
        return Send(Post("v1/Save/Load.php").Field("userID", userId).Field("backup", backup));
    }

    HttpReply Rank(const QString& power)
    {
        const Json values = Json::Object({{"userID", Ann}, {"power", power}, {"points", "2"}, {"kills", "0"}});
        const QString data = Scrambler::ToBase64(Scrambler::SwapPairs(values.Write()));
        return Send(Post("v1/Ranking/SetRanking.php").Field("data", data));
    }

    Json EventSetting() { return Ask(Get("v2/Save/LoadGameSetting.php"))["data"]; }
};

TEST_F(Server, KeepsTheLastTwoDifferentSavesAcrossARestart)
{
    // The length is given because the data starts with a zero byte, where a C string would end.
    const QByteArray first("\0\r\n--\r\n\r\n\xff", 10);
    const QByteArray second(51'200, '\x01');
    EXPECT_EQ(Download(Ann, false).Status, 404);
    EXPECT_TRUE(Upload(Ann, first).Ok());
    EXPECT_EQ(Download(Ann, true).Status, 404);
    EXPECT_TRUE(Upload(Ann, second).Ok());
    // Repeating the newest save must not count as a new one, or the backup would become `second`
    // and `first` would be lost.
    EXPECT_TRUE(Upload(Ann, second).Ok());

    Restart();

    EXPECT_EQ(Download(Ann, false).Body, second);
    EXPECT_EQ(Download(Ann, true).Body, first);
    EXPECT_EQ(Download(Bob, false).Status, 404);
}

TEST_F(Server, RefusesBadInputAndChangesNothing)
{
    const QString multipart = "multipart/form-data; boundary=b";
    const QByteArray cutShort = "--b\r\nContent-Disposition: form-data; name=\"userID\"\r\n\r\nANN";
    // 400 stands for malformed input, 413 for too much of it, such as 1000 parts, 1000 separators
    // or a list of 5001 names.
    const std::pair<HttpRequest, int> cases[] = {
        {Post("v1/Save/Save.php").Field("userID", Ann), 400},
        {Post("v1/Save/Save.php").Body(cutShort, multipart), 400},
        {Post("v1/Save/Save.php").Body("--b", multipart), 400},
        {Post("v1/Save/Save.php").Body("x", "multipart/form-data"), 400},
        {Post("v1/Save/Save.php").Body(QByteArray("\r\n--b\r\n\r\n").repeated(1000) + "\r\n--b--", multipart), 413},
        {Post("v1/Save/Load.php").Body(QByteArray(1000, '&'), "application/x-www-form-urlencoded"), 413},
        {Post("v1/Save/Load.php").Field("userID", Ann).Field("backup", "maybe"), 400},
        {Post("v1/Setting/SetUser.php").Field("data", "nonsense"), 400},
        {Post("v1/Setting/SetUser.php").Field("data", Scrambled(Json::Object({{"userID", Ann}, {"level", "x"}}))), 400},
        {Post("v1/upload_image.php").Field("userID", Ann).File("image", "no picture", "a.jpg", "image/jpeg"), 400},
        {Post("v1/Friend/GetUserList.php").Field("list", "[" + QString("\"A\",").repeated(5000) + "\"A\"]"), 413},
        {Get("v1/Save/Load.php"), 405},
        {Get("ws/"), 400},
        {Get("v1/Nothing.php"), 404},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(Send(request).Status, status) << request.Path().toStdString();
    EXPECT_EQ(Upload("../../etc/passwd", "x").Status, 400);
    EXPECT_EQ(Upload(Ann, QByteArray(51'201, 'x')).Status, 413);
    EXPECT_EQ(Rank("1e9").Status, 400);

    // Counts cannot be negative, so a sum of 0 shows that all four tables are empty.
    EXPECT_EQ(server->GetStore().Number("SELECT (SELECT COUNT(*) FROM saves) + (SELECT COUNT(*) FROM players) +"
                                        " (SELECT COUNT(*) FROM avatars) + (SELECT COUNT(*) FROM rankings)"),
              0);
}

TEST_F(Server, AFailingRouteUndoesItsWritesAndSendsNoFrame)
{
    const auto ann = JoinChat(Ann);
    // The row and the frame come before the failure, so the server has to undo the one and hold
    // back the other.
    server->Post("test", [this](const Request& request) {
        server->GetStore().Execute("INSERT INTO players (userID, userName) VALUES (?1, ?1)", Ann);
        server->Chat().SendTo(Ann, Json::Object({{"said", request.Text("say", SocketChannel::MaxMessageBytes)}}));
        if (request.Flag("fail"))
            server->GetStore().Execute("SELECT nothing FROM nowhere");
        return Reply::Success();
    });

    EXPECT_EQ(Send(Post("test").Field("say", "lost").Field("fail", true)).Status, 500);
    // The text is just within its own limit, but {"said":"..."} adds 11 bytes, so it is the frame
    // that is too long. SendTo comes after the INSERT, which has to be undone here too.
    EXPECT_EQ(Send(Post("test").Field("say", QString(SocketChannel::MaxMessageBytes, 'x'))).Status, 413);
    EXPECT_FALSE(Players::Exists(*server, Ann));

    EXPECT_TRUE(Send(Post("test").Query("say", "a+b & 100%").Field("fail", false)).Ok());
    // Had the frame with "lost" gone out, it would be the first one here.
    ASSERT_TRUE(HasReceived(*ann, 1));
    EXPECT_EQ(ann->received[0]["said"], "a+b & 100%");
}

TEST_F(Server, StoresAllOfAnAccountAndErasesOnlyThatAccount)
{
    // The key's own letters scramble to zero bytes.
    const QString name = QString(BuildSettings::ScramblerKey).repeated(2) + QString(20, 'e') + " Żó'\"+&😀";
    QImage photo(1024, 1024, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QByteArray jpeg = Pictures::EncodeJpeg(photo);
    const auto picture = [&](const char* type) {
        return Send(Get("v1/download_image.php").Query("userID", Ann).Query("type", type));
    };
    SetProfile(Ann, name, 7);
    SetProfile(Bob, "Bob");
    Upload(Ann, "save");
    // 2^96 - 1 is too large for 64 bits and for a double to hold exactly, so it must be kept digit
    // for digit.
    EXPECT_EQ(Rank("79228162514264337593543950335").Body, "success");
    Send(Post("v1/upload_image.php").Field("userID", Ann).File("image", jpeg, "LordIcon.jpg", "image/jpeg"));
    // Ann's last request is now 90 seconds old, which the card gives as lastOnline.
    now = now.AddSeconds(90);

    // Too long for a name, so the new player is named after the account; the level shows that it was read.
    const Json card = Players::Card(*server, Ann);
    EXPECT_EQ(card["userName"], "g-" + Ann);
    EXPECT_EQ(card["level"], 7);
    EXPECT_EQ(card["lastOnline"], 90);
    EXPECT_EQ(server->GetStore().QueryJson("SELECT power FROM rankings")[0]["power"], "79228162514264337593543950335");
    EXPECT_EQ(picture("original").Body, jpeg);
    EXPECT_EQ(Pictures::Decode(picture("thumbnail").Body).size(), QSize(128, 128));

    server->DeleteAccount(Ann);

    EXPECT_FALSE(Players::Exists(*server, Ann));
    EXPECT_TRUE(Players::Exists(*server, Bob));
    EXPECT_EQ(Download(Ann, false).Status, 404);
    EXPECT_EQ(picture("original").Status, 404);
    EXPECT_EQ(server->GetStore().Number("SELECT COUNT(*) FROM rankings"), 0);
}

TEST_F(Server, RollsTheEventEveryWeekAndNeverListsAnEndedOne)
{
    const Json running = EventSetting();
    ASSERT_EQ(running.Size(), 1);
    EXPECT_EQ(running[0]["dtStart"], "2030-03-04 12:00:00");

    Restart();
    // The last second of the week that began on 4 March at noon: the event is still the same, id
    // included, after the restart.
    now = DateTime::Utc(2030, 3, 11, 11, 59, 59);
    EXPECT_EQ(EventSetting(), running);

    now = now.AddSeconds(1);
    EXPECT_EQ(EventSetting()[0]["id"], running[0]["id"].ToInt() + 1);
    EXPECT_NE(EventSetting()[0]["extraData"], running[0]["extraData"]);

    // The temporary QSettings writes the file as it is destroyed, before the next request. With 72
    // hours the event of 11 March ends on 14 March at noon, and at that very second the next one,
    // of 18 March, is listed.
    QSettings(server->DataFolder() + "/settings.ini", QSettings::IniFormat).setValue("EventHours", 72);
    now = now.AddHours(72);
    EXPECT_EQ(EventSetting()[0]["dtStart"], "2030-03-18 12:00:00");
}

TEST_F(Server, SaysSoWhenItsPortIsTaken)
{
    // A data folder of its own leaves the port as the thing that the two servers contend for.
    LocalServer second({.Port = server->Port(), .DataFolder = folder.filePath("second")});
    EXPECT_FALSE(second.Listen());
    EXPECT_THAT(second.Error().toStdString(), testing::HasSubstr("another program"));
}

} // namespace
} // namespace corvana::server
