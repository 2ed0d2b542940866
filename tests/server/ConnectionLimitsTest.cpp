#include "ServerFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>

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

/// A TLS connection that sends exactly the bytes it is given.
struct RawClient {
    explicit RawClient(quint16 port, qint64 readBuffer = 0)
    {
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setReadBufferSize(readBuffer);
        socket.connectToHostEncrypted("localhost", port);
        // The server runs on this thread, so the client must not block it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.isEncrypted(); })) << socket.errorString().toStdString();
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
