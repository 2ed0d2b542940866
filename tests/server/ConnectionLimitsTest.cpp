#include "ServerFixture.h"
#include "platform/Pictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>

#include <QThread>

#include <atomic>
#include <future>

#include <sys/resource.h>

namespace corvana::server {
namespace {

/// Kilobytes of this process's memory: what it holds now, or the most that it has held.
qint64 MemoryKb(const QByteArray& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ":"))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

/// A save's head declaring `length` bytes, and all of the body but its last byte.
QByteArray SaveOneByteShort(qint64 length)
{
    return "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n" + QByteArray(length - 1, 'x');
}

/// A TLS connection that sends exactly the bytes it is given.
struct RawClient {
    explicit RawClient(quint16 port, qint64 readBuffer = 0, bool awaitHandshake = true)
    {
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setReadBufferSize(readBuffer);
        socket.connectToHostEncrypted("localhost", port);
        // The server runs on this thread, so the client must not block it.
        if (awaitHandshake) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return socket.isEncrypted(); })) << socket.errorString().toStdString();
        }
    }

    /// Opens `count` connections at once.
    static std::vector<std::unique_ptr<RawClient>> Many(quint16 port, int count)
    {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < count; ++i)
            clients.push_back(std::make_unique<RawClient>(port, 0, false));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::ranges::all_of(clients, [](const auto& c) { return c->socket.isEncrypted(); }); },
            30'000));
        return clients;
    }

    bool IsOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }

    /// Everything received, once the connection has closed or `enough` is true of it.
    QByteArray ReadUntil(const std::function<bool(const QByteArray&)>& enough, int milliseconds = 5000)
    {
        (void)QTest::qWaitFor(
            [&] {
                received += socket.readAll();
                return enough(received) || !IsOpen();
            },
            milliseconds);
        return received += socket.readAll();
    }

    /// Writes a text frame as a browser would, masked with zeros.
    void SendFrame(const QByteArray& text)
    {
        QByteArray frame("\x81", 1);
        frame += char(0x80 | text.size()) + QByteArray(4, '\0') + text;
        socket.write(frame);
    }

    QSslSocket socket;
    QByteArray received;
};

/// Connections on threads of their own, as other programs' would be, that each send all of a body but its last byte,
/// and open again as soon as the server lets them go.
class HeldElsewhere {
public:
    HeldElsewhere(quint16 port, int count, const std::function<qint64(int)>& lengthOf)
    {
        for (int i = 0; i < count; ++i)
            held_.push_back({.Port = port, .Length = lengthOf(i)});
        for (std::size_t t = 0; t < std::size(threads_); ++t) {
            holders_[t].moveToThread(&threads_[t]);
            threads_[t].start();
            QMetaObject::invokeMethod(&holders_[t], [this, t] {
                for (std::size_t i = t; i < held_.size(); i += std::size(threads_))
                    Hold(holders_[t], held_[i]);
            });
        }
    }

    ~HeldElsewhere()
    {
        for (std::size_t t = 0; t < std::size(threads_); ++t) {
            QMetaObject::invokeMethod(
                &holders_[t],
                [this, t] {
                    for (std::size_t i = t; i < held_.size(); i += std::size(threads_))
                        held_[i].Socket.reset();
                },
                Qt::BlockingQueuedConnection);
            threads_[t].quit();
            threads_[t].wait();
        }
    }

    int LetGo() const { return letGo_; }

private:
    struct Held {
        quint16 Port;
        qint64 Length;
        std::unique_ptr<QSslSocket> Socket;
    };

    void Hold(QObject& holder, Held& held)
    {
        held.Socket = std::make_unique<QSslSocket>();
        QSslSocket& socket = *held.Socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("localhost", held.Port);
        socket.write(SaveOneByteShort(held.Length));
        // Its last signal may come after it has been replaced.
        const auto openAgain = [this, &holder, &held, current = &socket] {
            if (held.Socket.get() != current)
                return;
            ++letGo_;
            held.Socket.release()->deleteLater();
            Hold(holder, held);
        };
        QObject::connect(&socket, &QIODevice::readyRead, &holder, openAgain);
        QObject::connect(&socket, &QAbstractSocket::disconnected, &holder, openAgain);
        QObject::connect(&socket, &QAbstractSocket::errorOccurred, &holder, openAgain);
    }

    std::vector<Held> held_;
    QThread threads_[4];
    QObject holders_[4];
    std::atomic<int> letGo_ = 0;
};

class ConnectionLimits : public ServerFixture {
protected:
    /// The milliseconds that a request takes.
    qint64 TimeRequest()
    {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(Send(Get("v2/Save/LoadGameSetting.php")).Ok());
        return timer.elapsed();
    }

    static bool HasStatus(const QByteArray& received) { return received.contains("\r\n\r\n"); }

    /// Opens `count` connections that each stream a chunked body of `bytes` to a save, as fast as the server takes
    /// it, until it is answered or cut off. Calls `meanwhile` as they go, and gives what each connection received.
    std::vector<QByteArray> StreamChunkedBodies(int count, qint64 bytes, const std::function<void()>& meanwhile = {})
    {
        // Little waits on the client's side, since client and server share this process's memory.
        constexpr qint64 Pending = 256 << 10;
        const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
        const std::vector<std::unique_ptr<RawClient>> streams = RawClient::Many(server->Port(), count);
        std::vector<qint64> sent(count, 0);
        for (int i = 0; i < count; ++i) {
            streams[i]->socket.write("POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\n"
                                     "Transfer-Encoding: chunked\r\nContent-Type: application/octet-stream\r\n\r\n");
        }
        (void)QTest::qWaitFor(
            [&] {
                if (meanwhile)
                    meanwhile();
                bool done = true;
                for (int i = 0; i < count; ++i) {
                    RawClient& stream = *streams[i];
                    stream.received += stream.socket.readAll();
                    if (HasStatus(stream.received) || !stream.IsOpen())
                        continue;
                    done = false;
                    while (stream.socket.bytesToWrite() + stream.socket.encryptedBytesToWrite() < Pending &&
                           sent[i] < bytes) {
                        stream.socket.write(chunk);
                        sent[i] += chunk.size();
                        if (sent[i] >= bytes)
                            stream.socket.write("0\r\n\r\n");
                    }
                }
                return done;
            },
            120'000);
        std::vector<QByteArray> received;
        for (const auto& stream : streams)
            received.push_back(stream->ReadUntil(HasStatus));
        return received;
    }

    /// Starts the server again with room for `count` connections and time enough to open them all.
    void RestartForConnections(int count)
    {
        // Client and server share this process, so each connection takes two of its files.
        rlimit files{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
        files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * count));
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
        ASSERT_GE(files.rlim_cur, rlim_t(3 * count)) << "The system allows too few open files.";

        server.reset();
        server.emplace(ServerOptions{.DataFolder = folder.filePath("server"),
                                     .Now = [this] { return now; },
                                     .IdleTimeout = std::chrono::minutes(2)});
        ASSERT_TRUE(server->Listen());
    }

    /// In small groups: the system queues few new connections, and each has 5 s for its handshake.
    std::vector<std::unique_ptr<RawClient>> OpenInGroups(int count)
    {
        std::vector<std::unique_ptr<RawClient>> clients;
        while (std::ssize(clients) < count)
            std::ranges::move(RawClient::Many(server->Port(), std::min<int>(25, count - std::ssize(clients))),
                              std::back_inserter(clients));
        return clients;
    }

    static bool AllSent(const std::vector<std::unique_ptr<RawClient>>& clients)
    {
        return QTest::qWaitFor([&] {
            return std::ranges::all_of(clients, [](const auto& c) {
                return !c->IsOpen() || c->socket.bytesToWrite() + c->socket.encryptedBytesToWrite() == 0;
            });
        });
    }

    /// The largest save that a game uploads, in the game's own form.
    static QByteArray Envelope()
    {
        QByteArray envelope(51'200, '\0');
        for (qsizetype i = 0; i < envelope.size(); ++i)
            envelope[i] = static_cast<char>(i * 7919 >> 3);
        return envelope;
    }

    /// Saves for Ann, and expects it taken within 2 s.
    void SaveWithinTwoSeconds()
    {
        QElapsedTimer timer;
        timer.start();
        const HttpReply saved = Send(Post("v1/Save/Save.php")
                                         .Field("userID", Ann)
                                         .File("saveData", Envelope(), "save.bin", "application/octet-stream"));
        const qint64 ms = timer.elapsed();
        EXPECT_EQ(saved.Status, 200) << saved.Body.toStdString();
        EXPECT_LT(ms, 2000);
        const std::optional<Row> stored = server->GetStore().First("SELECT main FROM saves WHERE userID = ?", Ann);
        EXPECT_TRUE(stored && stored->Bytes("main") == Envelope());
    }

    /// Holds bodies of the given lengths one byte short on a thousand connections, which open again when the server
    /// lets them go, and saves for Ann beside them five times.
    void SaveBesideHeldBodies(const std::function<qint64(std::size_t)>& lengthOf)
    {
        constexpr int Held = 1000;
        ASSERT_NO_FATAL_FAILURE(RestartForConnections(Held));
        std::vector<std::unique_ptr<RawClient>> held = OpenInGroups(Held);
        QTest::qWait(500);

        // Each sends all but the last byte, and opens again when the server lets it go.
        const auto hold = [&](std::size_t i) { held[i]->socket.write(SaveOneByteShort(lengthOf(i))); };
        const auto openAgain = [&] {
            std::vector<std::size_t> closed;
            for (std::size_t i = 0; i < held.size(); ++i) {
                held[i]->received += held[i]->socket.readAll();
                if (!held[i]->IsOpen() || !held[i]->received.isEmpty())
                    closed.push_back(i);
            }
            std::vector<std::unique_ptr<RawClient>> opened = OpenInGroups(int(closed.size()));
            for (std::size_t j = 0; j < closed.size(); ++j) {
                held[closed[j]] = std::move(opened[j]);
                hold(closed[j]);
            }
            EXPECT_TRUE(AllSent(held));
            return closed.size();
        };
        for (std::size_t i = 0; i < held.size(); ++i)
            hold(i);
        ASSERT_TRUE(AllSent(held));
        QTest::qWait(500);

        std::size_t letGo = 0;
        for (int save = 0; save < 5; ++save) {
            letGo += openAgain();
            QTest::qWait(200);
            SaveWithinTwoSeconds();
        }
        EXPECT_GT(letGo, 0U) << "the bodies never filled the budget";
    }

    /// Saves for Ann in the game's form, as a game in a process of its own does: from a thread of its own, so that
    /// its bytes wait for the server rather than for this thread. Expects it taken within `limitMs`.
    void SaveFromElsewhere(qint64 limitMs)
    {
        const QByteArray boundary = "boundary_.oOo._Corvana";
        const QByteArray form = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"userID\"\r\n\r\n" +
                                Ann.toUtf8() + "\r\n--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"saveData\"; filename=\"save.bin\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\n" +
                                Envelope() + "\r\n--" + boundary + "--\r\n";
        const QByteArray request = "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: "
                                   "multipart/form-data; boundary=\"" +
                                   boundary + "\"\r\nContent-Length: " + QByteArray::number(form.size()) + "\r\n\r\n" +
                                   form;
        QElapsedTimer timer;
        timer.start();
        std::future<QByteArray> answer = std::async(std::launch::async, [request, port = server->Port()] {
            QSslSocket socket;
            socket.setPeerVerifyMode(QSslSocket::VerifyNone);
            socket.connectToHostEncrypted("localhost", port);
            QByteArray received;
            if (!socket.waitForEncrypted(10'000))
                return received;
            socket.write(request);
            while (!received.contains("\r\n\r\n") && socket.waitForReadyRead(10'000))
                received += socket.readAll();
            return received;
        });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30'000));
        const qint64 ms = timer.elapsed();
        const QByteArray received = answer.get();
        EXPECT_TRUE(received.startsWith("HTTP/1.1 200")) << received.left(200).toStdString();
        EXPECT_LT(ms, limitMs);
    }

    /// Opens a chat socket by hand and registers it, so that the test decides when it reads.
    std::unique_ptr<RawClient> RawChat(const QString& userId, qint64 readBuffer)
    {
        auto client = std::make_unique<RawClient>(server->Port(), readBuffer);
        client->socket.write("GET /ws/ HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        EXPECT_TRUE(client->ReadUntil(HasStatus).startsWith("HTTP/1.1 101"));
        client->SendFrame(Json::Object({{"type", "register"}, {"userID", userId}}).Write().toUtf8());
        EXPECT_TRUE(QTest::qWaitFor([&] { return server->Chat().IsOnline(userId); }));
        return client;
    }
};

TEST_F(ConnectionLimits, AnswersAtOnceWhileManyConnectionsAreSilent)
{
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int i = 0; i < 200; ++i) {
        silent.push_back(std::make_unique<QTcpSocket>());
        silent.back()->connectToHost(QHostAddress::LocalHost, server->Port());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::ranges::all_of(silent, [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
    }));
    const auto handshaken = std::make_unique<RawClient>(server->Port());

    EXPECT_LT(TimeRequest(), 1000);
    EXPECT_LT(TimeRequest(), 1000);
}

TEST_F(ConnectionLimits, RefusesAnOversizedBodyAsSoonAsItsLengthIsKnown)
{
    RawClient declared(server->Port());
    declared.socket.write("POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 314572800\r\n"
                          "Content-Type: application/octet-stream\r\n\r\n");
    EXPECT_TRUE(declared.ReadUntil(HasStatus).startsWith("HTTP/1.1 413"));

    // Four clients stream chunked bodies of 300 MB, each as fast as the server takes it, until they are answered.
    [[maybe_unused]] const qint64 memoryBefore = MemoryKb("VmRSS");
    constexpr qint64 Giving = 300 << 20;
    constexpr qint64 GivingUp = 64 << 20;
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    std::vector<std::unique_ptr<RawClient>> streams;
    std::vector<qint64> sent(4, 0);
    for (int i = 0; i < 4; ++i) {
        streams.push_back(std::make_unique<RawClient>(server->Port()));
        streams.back()->socket.write("POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\n"
                                     "Transfer-Encoding: chunked\r\nContent-Type: application/octet-stream\r\n\r\n");
    }
    (void)QTest::qWaitFor(
        [&] {
            bool done = true;
            for (int i = 0; i < 4; ++i) {
                RawClient& stream = *streams[i];
                stream.received += stream.socket.readAll();
                if (HasStatus(stream.received) || !stream.IsOpen() || sent[i] >= GivingUp)
                    continue;
                done = false;
                while (stream.socket.bytesToWrite() + stream.socket.encryptedBytesToWrite() < (1 << 20) &&
                       sent[i] < Giving) {
                    stream.socket.write(chunk);
                    sent[i] += chunk.size();
                }
            }
            return done;
        },
        60'000);

    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(streams[i]->ReadUntil(HasStatus).startsWith("HTTP/1.1 413")) << i;
        EXPECT_LT(sent[i], 32 << 20) << i;
    }
    // The clients share this process with the server: the server alone grows by less than 100 MB. AddressSanitizer
    // keeps freed memory aside for a while, so there the figure tells nothing.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(MemoryKb("VmHWM") - memoryBefore, 200 * 1024);
#endif
    EXPECT_TRUE(Send(Get("v2/Save/LoadGameSetting.php")).Ok());
}

// However many large bodies arrive at once or in a row, the server holds a bounded amount of them and answers others.
TEST_F(ConnectionLimits, ManyLargeBodiesTogetherLeaveTheServerSmallAndAnswering)
{
    [[maybe_unused]] const qint64 memoryBefore = MemoryKb("VmRSS");
    constexpr qint64 BodyBytes = 40'000'000;
    // A game asks for its settings as the bodies begin.
    std::optional<Task<HttpReply>> ordinary;
    QElapsedTimer timer;
    qint64 answeredMs = -1;
    const auto timeOrdinary = [&] {
        if (!ordinary) {
            timer.start();
            ordinary.emplace(Http::Send(Get("v2/Save/LoadGameSetting.php")));
        }
        if (answeredMs < 0 && ordinary->IsFinished())
            answeredMs = timer.elapsed();
    };
    const std::vector<QByteArray> together = StreamChunkedBodies(60, BodyBytes, timeOrdinary);
    for (std::size_t i = 0; i < together.size(); ++i)
        EXPECT_TRUE(together[i].startsWith("HTTP/1.1 413")) << i << ": " << together[i].left(40).toStdString();
    for (int i = 0; i < 30; ++i) {
        const std::vector<QByteArray> alone = StreamChunkedBodies(1, BodyBytes, timeOrdinary);
        EXPECT_TRUE(alone.front().startsWith("HTTP/1.1 413")) << i;
    }

    ASSERT_TRUE(ordinary.has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ordinary->IsFinished(); }, 10'000));
    if (answeredMs < 0)
        answeredMs = timer.elapsed();
    EXPECT_LT(answeredMs, 2000);
    EXPECT_TRUE(ordinary->IsFinished() && ordinary->Value().Ok());
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(MemoryKb("VmHWM") - memoryBefore, 150 * 1024);
#endif
}

// A declared body that the budget cannot hold yet waits, unread, while 200 games can still save at once, and goes on
// when the bodies before it have been answered.
TEST_F(ConnectionLimits, LargeBodiesBeyondTheBudgetWaitTheirTurnAndLetEveryGameSave)
{
    const QByteArray large = "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 8388608\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n";
    // More than the budget holds: those beyond it are neither answered nor read until there is room.
    std::vector<std::unique_ptr<RawClient>> declared = RawClient::Many(server->Port(), 12);
    for (const auto& client : declared)
        client->socket.write(large);
    QTest::qWait(1000);
    for (std::size_t i = 0; i < declared.size(); ++i) {
        declared[i]->received += declared[i]->socket.readAll();
        EXPECT_TRUE(declared[i]->received.isEmpty() && declared[i]->IsOpen()) << i;
    }

    const std::vector<std::unique_ptr<RawClient>> games = RawClient::Many(server->Port(), 200);
    for (int i = 0; i < 200; ++i) {
        const QByteArray form =
            "userID=" + QByteArray::number(i).rightJustified(16, 'G') + "&saveData=" + QByteArray(51'200, 'x');
        games[i]->socket.write(
            "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(form.size()) +
            "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n" + form);
    }
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_TRUE(games[i]->ReadUntil(HasStatus, 30'000).startsWith("HTTP/1.1 200")) << i;

    // Each body is taken in turn, as those before it are done.
    for (const auto& client : declared)
        client->socket.write(QByteArray(8'388'608, 'x'));
    for (std::size_t i = 0; i < declared.size(); ++i) {
        const QByteArray answer = declared[i]->ReadUntil(HasStatus, 30'000);
        EXPECT_TRUE(HasStatus(answer) && !answer.startsWith("HTTP/1.1 503"))
            << i << ": " << answer.left(40).toStdString();
    }
    declared.clear();
    QTest::qWait(500);
    RawClient later(server->Port());
    later.socket.write(large + QByteArray(8'388'608, 'x'));
    const QByteArray laterAnswer = later.ReadUntil(HasStatus, 30'000);
    EXPECT_TRUE(HasStatus(laterAnswer) && !laterAnswer.startsWith("HTTP/1.1 503"))
        << laterAnswer.left(40).toStdString();
}

// A declared body holds no memory until its bytes arrive, so connections that declare saves and send nothing keep no
// game from saving.
TEST_F(ConnectionLimits, StalledDeclarationsOfSavesKeepNoGameFromSaving)
{
    // Opening them all takes a while, and none may time out meanwhile.
    constexpr int Stalled = 1000;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(Stalled));
    const std::vector<std::unique_ptr<RawClient>> stalled = OpenInGroups(Stalled);
    for (const auto& client : stalled) {
        client->socket.write("POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 51200\r\n"
                             "Content-Type: multipart/form-data; boundary=b\r\n\r\n");
    }
    ASSERT_TRUE(AllSent(stalled));
    QTest::qWait(500);

    SaveWithinTwoSeconds();

    const auto answered = std::ranges::count_if(stalled, [](const auto& client) {
        client->received += client->socket.readAll();
        return !client->IsOpen() || !client->received.isEmpty();
    });
    EXPECT_EQ(answered, 0) << "stalled connections were answered or closed";
}

// The request line and the headers have a limit of their own, however much of the body's room is left, and a head
// that passes it is answered as soon as it does, on a new connection or a kept one.
TEST_F(ConnectionLimits, AnswersAHeadBeyondItsLimitAtOnce)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n";
    QByteArray smallHeaders;
    while (smallHeaders.size() < 100'000)
        smallHeaders += "X-" + QByteArray::number(smallHeaders.size()) + ": a\r\n";
    // Just within the limit, blank line included.
    const QByteArray filled = check + "X-Filler: ";
    const QByteArray largest = filled + QByteArray(65'536 - filled.size() - 4, 'a') + "\r\n\r\n";
    const struct {
        const char* name;
        QByteArray earlier;
        QByteArray head;
        QByteArray status;
    } cases[] = {
        {"a target of 8 MB", {}, "GET /v1/Check.php?q=" + QByteArray(8'000'000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
        {"a header of 1 MB", {}, check + "X-Filler: " + QByteArray(1'000'000, 'a') + "\r\n\r\n", "431"},
        {"many small headers", {}, check + smallHeaders + "\r\n", "431"},
        {"a head that does not end", {}, check + smallHeaders, "431"},
        {"a kept connection's second head", check + "\r\n", check + "X-Filler: " + QByteArray(1'000'000, 'a'), "431"},
        {"a head of exactly the limit", {}, largest, "200"},
        {"a kept connection's head of the limit", check + "\r\n", largest, "200"},
        // The HTTP layer takes bare line feeds too.
        {"a head of bare line feeds", {}, "GET /v1/Check.php HTTP/1.1\nHost: localhost\n\n", "200"},
        {"a head of bare line feeds and too much", {}, "GET /v1/Check.php HTTP/1.1\n" + smallHeaders + "\n", "431"},
    };
    for (const auto& [name, earlier, head, status] : cases) {
        RawClient client(server->Port());
        if (!earlier.isEmpty()) {
            client.socket.write(earlier);
            EXPECT_TRUE(client.ReadUntil(HasStatus).startsWith("HTTP/1.1 200")) << name;
            client.received.clear();
        }
        client.socket.write(head);
        EXPECT_TRUE(client.ReadUntil(HasStatus).startsWith("HTTP/1.1 " + status))
            << name << ": " << client.received.left(40).toStdString();
    }
}

TEST_F(ConnectionLimits, AnswersOthersBesideLongTargets)
{
    const std::vector<std::unique_ptr<RawClient>> targets = RawClient::Many(server->Port(), 4);
    for (const auto& client : targets)
        client->socket.write("GET /v1/Check.php?q=" + QByteArray(8'000'000, 'a') +
                             " HTTP/1.1\r\nHost: localhost\r\n\r\n");
    QTest::qWait(100);

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(Send(Get("v1/Check.php")).Ok());
    EXPECT_LT(timer.elapsed(), 500);
    for (const auto& client : targets)
        EXPECT_TRUE(client->ReadUntil(HasStatus).startsWith("HTTP/1.1 414")) << client->received.left(40).toStdString();
}

// A body that stalls short of its end holds what arrived of it. When the budget is full, the bodies that have gone
// longest without a new byte give way, so a game that saves gets in beside any number of them. What the server then
// holds is measured by the benchmark, since here the clients' memory is the server's too.
TEST_F(ConnectionLimits, BodiesThatStallShortOfTheirEndGiveWayToAGameThatSaves)
{
    // Three in five declare a save's length, the others nearly the most of a small request.
    SaveBesideHeldBodies([](std::size_t i) { return i % 5 < 3 ? 51'200 : 122'880; });
}

// Just under the line of small requests fewer fit, and they give way in quicker turn, while a save that waits between
// its pieces for the server to read them goes longer without a byte than some that have stalled. It has not stalled.
TEST_F(ConnectionLimits, BodiesJustUnderTheLineOfSmallRequestsGiveWayToASaveWhileTheyOpenAgain)
{
    constexpr int Held = 1000;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(4 * Held));
    const HeldElsewhere held(server->Port(), Held, [](int) { return 130'900; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.LetGo() > Held; }, 60'000)) << "the bodies never filled the budget";
    for (int save = 0; save < 10; ++save) {
        QTest::qWait(1000);
        // Its thousand clients share this process with the server, and the machine with the rest of the tests: the
        // benchmark gives how long a save takes beside them.
        SaveFromElsewhere(5000);
    }
}

// A stalled body costs the server about its own bytes: Qt's HTTP layer, left to read it as it arrives, held it in a
// buffer of about twice its length besides the bytes themselves.
TEST_F(ConnectionLimits, ABodyThatStallsCostsLittleMoreThanItsBytes)
{
    constexpr int Held = 200;
    constexpr qint64 Length = 122'880;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(Held));
    const std::vector<std::unique_ptr<RawClient>> held = OpenInGroups(Held);
    QTest::qWait(500);
    [[maybe_unused]] const qint64 memoryBefore = MemoryKb("VmRSS");
    const QByteArray request = SaveOneByteShort(Length);
    // In small pieces, since the TLS layer keeps a buffer of the largest piece that a client has sent.
    constexpr qsizetype Piece = 16'384;
    for (qsizetype sent = 0; sent < request.size(); sent += Piece) {
        for (const auto& client : held)
            client->socket.write(request.mid(sent, Piece));
        ASSERT_TRUE(AllSent(held));
    }
    QTest::qWait(500);
#ifndef __SANITIZE_ADDRESS__
    // The clients' side is in the figure too: with it, about 1.5 times the bytes, against 2.6 before.
    EXPECT_LT(MemoryKb("VmRSS") - memoryBefore, Held * Length * 2 / 1024);
#endif
    EXPECT_TRUE(std::ranges::all_of(held, [](const auto& client) { return client->IsOpen(); }));
}

// Requests that follow each other on one connection are each answered, also when the next one's first bytes arrive
// with the end of the one before.
TEST_F(ConnectionLimits, AnswersRequestsThatArriveTogetherOnOneConnection)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n\r\n";
    const QByteArray form = "userID=" + Ann.toUtf8();
    const QByteArray list = "POST /v1/PrivateChat/GetList.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                            QByteArray::number(form.size()) +
                            "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n" + form;
    const struct {
        const char* name;
        QList<QByteArray> pieces;
    } cases[] = {
        {"two in one piece", {check + check}},
        {"the second's head with the first", {check + list.left(20), list.mid(20)}},
        {"the second's body with the first", {check + list.left(list.size() - 5), list.right(5)}},
        {"the second's whole head with the first",
         {check + list.left(list.size() - 10), list.right(10).left(5), list.right(5)}},
        {"a body and the next head", {list + check.left(10), check.mid(10)}},
    };
    for (const auto& [name, pieces] : cases) {
        RawClient client(server->Port());
        for (const QByteArray& piece : pieces) {
            client.socket.write(piece);
            QTest::qWait(100);
        }
        const QByteArray received = client.ReadUntil([](const QByteArray& r) { return r.count("HTTP/1.1 ") >= 2; });
        EXPECT_EQ(received.count("HTTP/1.1 "), 2) << name << ": " << received.toStdString();
        EXPECT_EQ(received.count("HTTP/1.1 200"), 2) << name << ": " << received.toStdString();
    }
}

// The game's largest request, a bug report with a picture of the largest side that the game sends, declares its length
// and is taken.
TEST_F(ConnectionLimits, TakesABugReportWithAPictureOfTheLargestSide)
{
    // Noise, so that the picture takes megabytes, as a photograph does.
    QImage picture(2048, 2048, QImage::Format_RGB32);
    std::uint32_t noise = 1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1'664'525 + 1'013'904'223;
            picture.setPixel(x, y, (noise >> 8) & (y % 4 == 0 ? 0xffffff : 0x3f3f3f));
        }
    }
    const QByteArray jpeg = Pictures::EncodeJpeg(picture);
    const HttpRequest report = Post("v1/Setting/SendBugFeedback.php")
                                   .Field("userID", Ann)
                                   .Field("message", "The dragon does not move.")
                                   .Multipart()
                                   .File("image", jpeg, "LordIcon.jpg", "image/jpeg");
    EXPECT_TRUE(Send(report).Ok());
    EXPECT_EQ(server->GetStore().QueryJson("SELECT length(image) AS bytes FROM bugReports")[0]["bytes"], jpeg.size());
}

TEST_F(ConnectionLimits, ClosesAConnectionThatCompletesNoRequestButKeepsAChatSocket)
{
    server.reset();
    server.emplace(ServerOptions{.DataFolder = folder.filePath("server"),
                                 .Now = [this] { return now; },
                                 .IdleTimeout = std::chrono::milliseconds(1000)});
    ASSERT_TRUE(server->Listen());
    const auto chat = JoinChat(Ann);

    RawClient idle(server->Port());
    RawClient halfSent(server->Port());
    halfSent.socket.write("GET /v2/Save/LoadGame");
    RawClient answered(server->Port());
    answered.socket.write("GET /v2/Save/LoadGameSetting.php HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_TRUE(answered.ReadUntil(HasStatus).startsWith("HTTP/1.1 200"));
    QElapsedTimer timer;
    timer.start();

    for (RawClient* client : {&idle, &halfSent, &answered}) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !client->IsOpen(); }, 5000));
        EXPECT_GE(timer.elapsed(), 500);
    }

    QTest::qWait(1500);
    server->GetStore().Transaction([&] { server->Chat().SendToAll(Json::Object({{"still", "here"}})); });
    ASSERT_TRUE(HasReceived(*chat, 1));
    EXPECT_TRUE(server->Chat().IsOnline(Ann));
}

TEST_F(ConnectionLimits, DropsAChatSocketThatDoesNotReadItsMessages)
{
    const auto reading = JoinChat(Ann);
    const auto stuck = RawChat(Bob, 4096);
    const Json message = Json::Object({{"message", QString(200'000, 'x')}});

    constexpr int Messages = 100;
    for (int i = 0; i < Messages; ++i) {
        server->GetStore().Transaction([&] { server->Chat().SendToAll(message); });
        QTest::qWait(1);
    }

    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->Chat().IsOnline(Bob); }, 5000));
    EXPECT_TRUE(HasReceived(*reading, Messages));
    EXPECT_TRUE(server->Chat().IsOnline(Ann));
}

} // namespace
} // namespace corvana::server
