/*
 * Puts an event file on disk, changes and removes it, and checks that the answers follow at once.
 * One test goes through the HTTP route of a running server and compares status, name, length and
 * body. The other calls EventPackage directly, where it can see whether two replies share one
 * buffer.
 */
#include "ServerFixture.h"

#include "platform/Storage.h"
#include "server/EventPackage.h"

#include <QFile>

namespace corvana::server {
namespace {

class EventPackageRoute : public ServerFixture {
protected:
    QString Package() const { return server->DataFolder() + "/event.zip"; }
    HttpRequest Head() const { return HttpRequest::Head("https" + Address("v1/Event/Get.php")); }
};

TEST_F(EventPackageRoute, NamesThePackageAfterItsBytesAndNoticesEachChangeAndRemoval)
{
    const auto expectNone = [this] {
        const HttpReply download = Send(Get("v1/Event/Get.php"));
        EXPECT_EQ(download.Status, 404);
        EXPECT_EQ(Json::Parse(download.Body), Json::Object({{"status", "error"}, {"message", "There is no event."}}));
        EXPECT_EQ(Send(Head()).Status, 404);
    };
    // Truncating keeps the same file and changes only its contents, unlike Storage::Write. An
    // ASSERT that fails in here leaves just this lambda, so the loop goes on.
    const auto rewriteInPlace = [this](const QByteArray& bytes) {
        QFile file(Package());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const std::tuple<QByteArray, bool, QByteArray> versions[] = {
        {"abc", false, "ba7816bf8f01cfea"},
        {"abd", false, "a52d159f262b2c6d"}, // the same size, in a new file put in its place
        {"abcdef", true, "bef57ec7f53a6d40"},
    };

    expectNone();
    for (const auto& [bytes, inPlace, digest] : versions) {
        SCOPED_TRACE(bytes.toStdString());
        if (inPlace)
            rewriteInPlace(bytes);
        else
            Storage::Write(Package(), bytes);
        const QString name = "attachment; filename=\"event-" + digest + ".zip\"";
        // HEAD comes first, so it has to notice the new version itself and give the length of a
        // body that it does not send.
        const HttpReply head = Send(Head());
        EXPECT_EQ(head.Status, 200);
        EXPECT_EQ(head.Header("Content-Disposition"), name);
        EXPECT_EQ(head.Header("Content-Length"), QString::number(bytes.size()));
        const HttpReply download = Send(Get("v1/Event/Get.php"));
        EXPECT_EQ(download.Header("Content-Disposition"), name);
        EXPECT_EQ(download.Body, bytes);
    }

    ASSERT_TRUE(QFile::remove(Package()));
    // A package that has been served before must not outlive its file.
    expectNone();
}

TEST(EventPackage, EveryAnswerSharesOneReadingOfTheFileUntilItChanges)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("event.zip");
    EventPackage package(file);
    Storage::Write(file, QByteArray(1 << 20, 'x'));

    const Reply first = package.Current();
    const Reply second = package.Current();
    EXPECT_EQ(first.Body.size(), 1 << 20);
    // Equal bytes would not be enough: this holds only if both replies point at the same megabyte.
    EXPECT_TRUE(second.Body.isSharedWith(first.Body));
    EXPECT_EQ(second.Headers, first.Headers);

    // Same size again, so the size alone cannot reveal the change.
    Storage::Write(file, QByteArray(1 << 20, 'y'));
    const Reply changed = package.Current();
    EXPECT_EQ(changed.Body, QByteArray(1 << 20, 'y'));
    EXPECT_TRUE(package.Current().Body.isSharedWith(changed.Body));
}

} // namespace
} // namespace corvana::server
