#include "ServerFixture.h"
#include "platform/Pictures.h"
#include "server/RequestBudget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <QThread>
#include <QTimer>

#include <atomic>
#include <future>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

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

/// What a held connection declares, and how it sends its body: all of it but the last byte, or a byte a second.
struct Holding {
    QByteArray Path = "/v1/Save/Save.php";
    qint64 Length = 0;
    bool Trickles = false;
};

/// Connections on threads of their own, as other programs' would be, that each declare a body and send all of it but
/// its last byte, or a byte of it a second, and open again as soon as the server lets them go.
class HeldElsewhere {
public:
    HeldElsewhere(quint16 port, int count, const std::function<Holding(int)>& holdingOf)
    {
        for (int i = 0; i < count; ++i)
            held_.push_back({holdingOf(i), port});
        for (std::size_t t = 0; t < std::size(threads_); ++t) {
            holders_[t].moveToThread(&threads_[t]);
            threads_[t].start();
            QMetaObject::invokeMethod(&holders_[t], [this, t] {
                for (std::size_t i = t; i < held_.size(); i += std::size(threads_))
                    Hold(holders_[t], held_[i]);
                pacers_[t] = std::make_unique<QTimer>();
                QObject::connect(pacers_[t].get(), &QTimer::timeout, &holders_[t], [this, t] {
                    for (std::size_t i = t; i < held_.size(); i += std::size(threads_)) {
                        if (held_[i].Trickles && held_[i].Sent < held_[i].Length - 1) {
                            held_[i].Socket->write("x");
                            ++held_[i].Sent;
                        }
                    }
                });
                pacers_[t]->start(1000);
            });
        }
    }

    ~HeldElsewhere()
    {
        for (std::size_t t = 0; t < std::size(threads_); ++t) {
            QMetaObject::invokeMethod(
                &holders_[t],
                [this, t] {
                    pacers_[t].reset();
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
    struct Held : Holding {
        quint16 Port = 0;
        std::unique_ptr<QSslSocket> Socket;
        qint64 Sent = 0;
    };

    /// A large body is written as the connection takes it, so that the clients, which share this process with the
    /// server, hold little of it.
    static void TopUp(Held& held)
    {
        constexpr qint64 Piece = 65'536;
        QSslSocket& socket = *held.Socket;
        while (!held.Trickles && held.Sent < held.Length - 1 &&
               socket.bytesToWrite() + socket.encryptedBytesToWrite() < Piece) {
            const qint64 piece = std::min(Piece, held.Length - 1 - held.Sent);
            socket.write(QByteArray(piece, 'x'));
            held.Sent += piece;
        }
    }

    void Hold(QObject& holder, Held& held)
    {
        held.Socket = std::make_unique<QSslSocket>();
        QSslSocket& socket = *held.Socket;
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("localhost", held.Port);
        socket.write("POST " + held.Path + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                     QByteArray::number(held.Length) + "\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n");
        held.Sent = 0;
        TopUp(held);
        QObject::connect(&socket, &QSslSocket::encryptedBytesWritten, &holder, [&held] { TopUp(held); });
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
    std::unique_ptr<QTimer> pacers_[4];
    std::atomic<int> letGo_ = 0;
};

/// A client on a thread of its own, as another program's would be, that writes requests for the version on one
/// connection without pause, as many as the system takes, reads every answer, and counts them.
class Pipeliner {
public:
    Pipeliner(quint16 port, int requests) : requests_(requests)
    {
        worker_.moveToThread(&thread_);
        feeding_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(&worker_, [this, port] { Start(port); });
    }

    ~Pipeliner()
    {
        QMetaObject::invokeMethod(
            &worker_,
            [this] {
                feeding_.stop();
                socket_.reset();
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    int Answered() const { return answered_; }
    int Requests() const { return requests_; }

private:
    void Start(quint16 port)
    {
        socket_ = std::make_unique<QSslSocket>();
        socket_->setPeerVerifyMode(QSslSocket::VerifyNone);
        QObject::connect(socket_.get(), &QSslSocket::encrypted, &worker_, [this] { Feed(); });
        QObject::connect(socket_.get(), &QSslSocket::bytesWritten, &worker_, [this] { Feed(); });
        // The socket does not always say that it has written what it was given while it is being given more.
        feeding_.callOnTimeout(&worker_, [this] { Feed(); });
        feeding_.start(1);
        QObject::connect(socket_.get(), &QSslSocket::readyRead, &worker_, [this] {
            received_ += socket_->readAll();
            for (qsizetype at = received_.indexOf("HTTP/1.1 "); at >= 0; at = received_.indexOf("HTTP/1.1 ", at + 1))
                ++answered_;
            received_ = received_.right(8);
        });
        socket_->connectToHostEncrypted("localhost", port);
    }

    void Feed()
    {
        static const QByteArray request = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n\r\n";
        while (written_ < requests_ && socket_->bytesToWrite() + socket_->encryptedBytesToWrite() < 65'536) {
            socket_->write(request);
            ++written_;
        }
    }

    const int requests_;
    std::atomic<int> written_ = 0;
    std::atomic<int> answered_ = 0;
    QByteArray received_;
    QObject worker_;
    QThread thread_;
    std::unique_ptr<QSslSocket> socket_;
    QTimer feeding_;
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
        const std::vector<std::unique_ptr<RawClient>> streams = OpenInGroups(count);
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

        ASSERT_NO_FATAL_FAILURE(RestartWith({.IdleTimeout = std::chrono::minutes(2)}));
    }

    /// Starts the server again with other limits, over the same data.
    void RestartWith(ServerOptions options)
    {
        server.reset();
        options.DataFolder = folder.filePath("server");
        options.Now = [this] { return now; };
        server.emplace(std::move(options));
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

    /// A player's bug report with `picture` beside it.
    HttpRequest BugReport(const QByteArray& picture) const
    {
        return Post("v1/Setting/SendBugFeedback.php")
            .Field("userID", Ann)
            .Field("message", "The dragon does not move.")
            .Multipart()
            .File("image", picture, "LordIcon.jpg", "image/jpeg");
    }

    /// A form posted to `path` as the bytes that a game sends: Ann's account, the text fields, and one file last.
    static QByteArray FormBytes(const QByteArray& path, const std::vector<std::pair<QByteArray, QByteArray>>& texts,
                                const QByteArray& fileField, const QByteArray& fileName, const QByteArray& fileType,
                                const QByteArray& file)
    {
        const QByteArray boundary = "boundary_.oOo._Corvana";
        const auto part = [&](const QByteArray& disposition) {
            return "--" + boundary + "\r\nContent-Disposition: form-data; " + disposition;
        };
        QByteArray form = part("name=\"userID\"\r\n\r\n") + Ann.toUtf8() + "\r\n";
        for (const auto& [name, value] : texts)
            form += part("name=\"" + name + "\"\r\n\r\n") + value + "\r\n";
        form += part("name=\"" + fileField + "\"; filename=\"" + fileName + "\"\r\nContent-Type: " + fileType +
                     "\r\n\r\n") +
                file + "\r\n--" + boundary + "--\r\n";
        return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: multipart/form-data; boundary=\"" +
               boundary + "\"\r\nContent-Length: " + QByteArray::number(form.size()) + "\r\n\r\n" + form;
    }

    /// A player's bug report with `picture` beside it, as the bytes that a game sends.
    static QByteArray BugReportBytes(const QByteArray& message, const QByteArray& picture)
    {
        return FormBytes("/v1/Setting/SendBugFeedback.php", {{"message", message}}, "image", "LordIcon.jpg",
                         "image/jpeg", picture);
    }

    /// Saves for Ann, and expects it taken within the 10 s that a game waits for its answer.
    void SaveWithinAGamesWait()
    {
        Task<HttpReply> sent = Http::Send(Post("v1/Save/Save.php")
                                              .Field("userID", Ann)
                                              .File("saveData", Envelope(), "save.bin", "application/octet-stream"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.IsFinished(); }, 10'000)) << "no answer within a game's wait";
        const HttpReply saved = sent.Value();
        EXPECT_EQ(saved.Status, 200) << saved.Body.toStdString();
        const std::optional<Row> stored = server->GetStore().First("SELECT main FROM saves WHERE userID = ?", Ann);
        EXPECT_TRUE(stored && stored->Bytes("main") == Envelope());
    }

    /// Holds bodies of the given lengths one byte short on `count` connections, which open again when the server lets
    /// them go, and saves for Ann beside them five times.
    void SaveBesideHeldBodies(int count, const std::function<qint64(std::size_t)>& lengthOf)
    {
        ASSERT_NO_FATAL_FAILURE(RestartForConnections(count));
        std::vector<std::unique_ptr<RawClient>> held = OpenInGroups(count);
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
            SaveWithinAGamesWait();
        }
        EXPECT_GT(letGo, 0U) << "the bodies never filled the budget";
    }

    /// Saves for Ann in the game's form, as a game in a process of its own does: from a thread of its own, so that
    /// its bytes wait for the server rather than for this thread. Expects it taken within `limitMs`.
    void SaveFromElsewhere(qint64 limitMs)
    {
        const QByteArray request =
            FormBytes("/v1/Save/Save.php", {}, "saveData", "save.bin", "application/octet-stream", Envelope());
        QElapsedTimer timer;
        timer.start();
        std::future<QByteArray> answer = std::async(std::launch::async, [request, port = server->Port()] {
            QSslSocket socket;
            socket.setPeerVerifyMode(QSslSocket::VerifyNone);
            socket.connectToHostEncrypted("localhost", port);
            QByteArray received;
            if (!socket.waitForEncrypted(20'000))
                return received;
            socket.write(request);
            while (!received.contains("\r\n\r\n") && socket.waitForReadyRead(20'000))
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
    EXPECT_LT(answeredMs, 10'000) << "a game waits 10 s for its answer";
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
    std::vector<std::unique_ptr<RawClient>> declared = OpenInGroups(RequestBudget::LargeBytes / 8'388'608 + 4);
    for (const auto& client : declared)
        client->socket.write(large);
    QTest::qWait(1000);
    for (std::size_t i = 0; i < declared.size(); ++i) {
        declared[i]->received += declared[i]->socket.readAll();
        EXPECT_TRUE(declared[i]->received.isEmpty() && declared[i]->IsOpen()) << i;
    }

    const std::vector<std::unique_ptr<RawClient>> games = OpenInGroups(200);
    for (int i = 0; i < 200; ++i) {
        const QByteArray form =
            "userID=" + QByteArray::number(i).rightJustified(16, 'G') + "&saveData=" + QByteArray(51'200, 'x');
        games[i]->socket.write(
            "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(form.size()) +
            "\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n" + form);
    }
    for (std::size_t i = 0; i < games.size(); ++i)
        EXPECT_TRUE(games[i]->ReadUntil(HasStatus, 30'000).startsWith("HTTP/1.1 200"))
            << i << ": " << games[i]->received.left(200).toStdString();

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

// Connections that declare saves and send nothing hold their shares only until a request arrives that needs them: they
// give way, each with an answer, and the game's save is taken.
TEST_F(ConnectionLimits, StalledDeclarationsOfSavesGiveWayToAGameThatSaves)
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

    SaveWithinAGamesWait();

    // Those that gave way were told to come back; none was closed without a word.
    for (const auto& client : stalled) {
        client->received += client->socket.readAll();
        if (!client->received.isEmpty()) {
            EXPECT_TRUE(client->received.startsWith("HTTP/1.1 503") && client->received.contains("Retry-After: "))
                << client->received.left(80).toStdString();
        } else {
            EXPECT_TRUE(client->IsOpen());
        }
    }
}

// The request line and the headers have a limit of their own, however much of the body's room is left, and a head
// that passes it is answered as soon as it does, on a new connection or a kept one.
TEST_F(ConnectionLimits, AnswersAHeadBeyondItsLimitAtOnce)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n";
    QByteArray smallHeaders;
    while (smallHeaders.size() < 100'000)
        smallHeaders += "X-" + QByteArray::number(smallHeaders.size()) + ": a\r\n";
    QByteArray fields;
    for (int i = 0; i < 98; ++i)
        fields += "X-" + QByteArray::number(i) + ": a\r\n";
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
        {"a hundred header fields", {}, check + fields + "X-Last: a\r\n\r\n", "200"},
        {"more than a hundred header fields", {}, check + fields + "X-Last: a\r\nX-More: a\r\n\r\n", "431"},
        {"a head that does not end", {}, check + smallHeaders, "431"},
        {"a kept connection's second head", check + "\r\n", check + "X-Filler: " + QByteArray(1'000'000, 'a'), "431"},
        {"a head of exactly the limit", {}, largest, "200"},
        {"a kept connection's head of the limit", check + "\r\n", largest, "200"},
        // Lines end with a carriage return and a line feed.
        {"a head of bare line feeds", {}, "GET /v1/Check.php HTTP/1.1\nHost: localhost\n\n", "400"},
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
    EXPECT_LT(timer.elapsed(), 5000);
    for (const auto& client : targets)
        EXPECT_TRUE(client->ReadUntil(HasStatus).startsWith("HTTP/1.1 414")) << client->received.left(40).toStdString();
}

// A body that stalls short of its end holds what arrived of it. When the budget is full, the bodies that have gone
// longest without a new byte give way, so a game that saves gets in beside any number of them. What the server then
// holds is measured by the benchmark, since here the clients' memory is the server's too.
TEST_F(ConnectionLimits, BodiesThatStallShortOfTheirEndGiveWayToAGameThatSaves)
{
    // Three in five declare a save's length, the others nearly the most of a small request: 700 of them hold more
    // than the budget. Every one more than fits opens again as fast as the server lets it go, and all of them share
    // this process with the server, so that more would only slow the test; the benchmark floods with a thousand.
    SaveBesideHeldBodies(700, [](std::size_t i) { return i % 5 < 3 ? 51'200 : 122'880; });
}

// Just under the line of small requests fewer fit, and they give way in quicker turn, while a save that waits between
// its pieces for the server to read them goes longer without a byte than some that have stalled. It has not stalled.
TEST_F(ConnectionLimits, BodiesJustUnderTheLineOfSmallRequestsGiveWayToASaveWhileTheyOpenAgain)
{
    // Enough to hold more than the budget: each one more than fits opens again as fast as the server lets it go.
    constexpr int Held = 450;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(4 * Held));
    const HeldElsewhere held(server->Port(), Held, [](int) { return Holding{.Length = 130'900}; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.LetGo() > Held; }, 60'000)) << "the bodies never filled the budget";
    for (int save = 0; save < 10; ++save) {
        QTest::qWait(1000);
        // Its clients share this process with the server, and the machine with the rest of the tests: the
        // benchmark gives how long a save takes beside them.
        SaveFromElsewhere(10'000);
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
    const HttpRequest report = BugReport(jpeg);
    EXPECT_TRUE(Send(report).Ok());
    EXPECT_EQ(server->GetStore().QueryJson("SELECT length(image) AS bytes FROM bugReports")[0]["bytes"], jpeg.size());
}

/// How a client may give up a connection before its handshake is done.
enum class CutOff { AfterHalfAHello, WithAReset, AtOnce };

/// The first bytes of a TLS client hello, which then never ends.
constexpr char HalfHello[] = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03";

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// Opens `count` TCP connections to the port at once, without waiting for any of them, and cuts each off.
void CutOffHandshakes(quint16 port, int count, CutOff how)
{
    const sockaddr_in address = Loopback(port);
    std::vector<int> opened;
    for (int i = 0; i < count; ++i) {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(descriptor, 0);
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
        (void)connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        opened.push_back(descriptor);
    }
    QTest::qWait(50);
    for (const int descriptor : opened) {
        if (how == CutOff::AfterHalfAHello)
            (void)send(descriptor, HalfHello, sizeof HalfHello - 1, MSG_NOSIGNAL);
        if (how == CutOff::WithAReset) {
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        close(descriptor);
    }
}

// The server counts the handshakes under way itself, so however many die at once it goes on accepting.
TEST_F(ConnectionLimits, AnswersAgainAfterThousandsOfHandshakesThatDie)
{
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(3000));
    for (const auto& [how, count] : {std::pair{CutOff::AfterHalfAHello, 1100},
                                     {CutOff::WithAReset, 1100},
                                     {CutOff::AtOnce, 3000},
                                     {CutOff::AfterHalfAHello, 3000}}) {
        CutOffHandshakes(server->Port(), count, how);
        Task<HttpReply> check = Http::Send(Get("v1/Check.php"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return check.IsFinished(); }, 30'000)) << int(how) << " " << count;
        EXPECT_TRUE(check.IsFinished() && check.Value().Ok()) << int(how) << " " << count;
    }

    // A connection that begins with something other than a client hello is not one of the game's.
    QTcpSocket plain;
    plain.connectToHost("localhost", server->Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain.state() == QAbstractSocket::ConnectedState; }));
    plain.write("GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return plain.state() == QAbstractSocket::UnconnectedState; }));
}

// A client that goes with only the end of its connection, and no goodbye of its TLS session, is let go at once, whether
// it was idle, had been answered, or was halfway through a request.
TEST_F(ConnectionLimits, LetsGoAtOnceOfAClientThatEndsItsConnection)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n\r\n";
    for (const QByteArray& sent : {QByteArray(), check, check.left(20)}) {
        RawClient client(server->Port());
        client.socket.write(sent);
        if (sent == check) {
            EXPECT_TRUE(client.ReadUntil(HasStatus).startsWith("HTTP/1.1 200"));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.socket.encryptedBytesToWrite() == 0; }));
        QTest::qWait(100);
        ::shutdown(int(client.socket.socketDescriptor()), SHUT_WR);
        // Well within the 30 s for which an idle connection is kept.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !client.IsOpen(); }, 10'000)) << sent.toStdString();
    }
}

// Client hellos are answered in turn, and one that stops halfway waits for its client without holding up the others:
// a game's request is answered while a hundred of them are still open, before their time runs out.
TEST_F(ConnectionLimits, HellosThatStopHalfwayHoldNoHandshakeUp)
{
    const sockaddr_in address = Loopback(server->Port());
    std::vector<int> halfway;
    for (int i = 0; i < 100; ++i) {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(descriptor, HalfHello, sizeof HalfHello - 1, MSG_NOSIGNAL), qsizetype(sizeof HalfHello - 1));
        halfway.push_back(descriptor);
    }
    const auto stillOpen = [&] {
        return std::ranges::count_if(halfway, [](int descriptor) {
            char byte = 0;
            return recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
        });
    };
    QTest::qWait(200);
    ASSERT_EQ(stillOpen(), 100);

    Task<HttpReply> check = Http::Send(Get("v1/Check.php"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.IsFinished(); }, 30'000));
    EXPECT_TRUE(check.Value().Ok());
    EXPECT_EQ(stillOpen(), 100) << "the request waited until the handshakes that stopped were closed";
    for (const int descriptor : halfway)
        close(descriptor);
}

// A request that waits for room is not cut off by the time that it waits: once let in it has time of its own.
TEST_F(ConnectionLimits, ARequestThatWaitsForRoomHasTimeOfItsOwnOnceLetIn)
{
    ASSERT_NO_FATAL_FAILURE(RestartWith({.IdleTimeout = std::chrono::milliseconds(3000)}));
    constexpr qint64 Body = 8'388'608;
    const QByteArray large =
        "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(Body) +
        "\r\nContent-Type: application/octet-stream\r\n\r\n";
    // As many as fill what large requests may take send their bodies steadily over longer than a request may take to
    // arrive; the two after them wait with their bodies sent.
    const std::vector<std::unique_ptr<RawClient>> first = OpenInGroups(RequestBudget::LargeBytes / Body);
    for (const auto& client : first)
        client->socket.write(large);
    QTest::qWait(200);
    const std::vector<std::unique_ptr<RawClient>> later = RawClient::Many(server->Port(), 2);
    for (const auto& client : later)
        client->socket.write(large + QByteArray(Body, 'x'));

    constexpr qint64 Step = 65'536;
    constexpr qint64 Steps = Body / Step;
    QElapsedTimer timer;
    timer.start();
    for (qint64 step = 0; step < Steps; ++step) {
        for (const auto& client : first)
            client->socket.write(QByteArray(Step, 'x'));
        // Over four seconds in all, more than a request may take to arrive.
        (void)QTest::qWaitFor([&] { return timer.elapsed() >= (step + 1) * 4000 / Steps; });
    }
    for (const auto& client : first)
        EXPECT_TRUE(HasStatus(client->ReadUntil(HasStatus, 30'000))) << client->received.left(40).toStdString();
    for (const auto& client : later) {
        const QByteArray answer = client->ReadUntil(HasStatus, 30'000);
        EXPECT_TRUE(HasStatus(answer) && !answer.startsWith("HTTP/1.1 503")) << answer.left(40).toStdString();
    }
}

// Declarations that send nothing hold back no request that is arriving, large ones included.
TEST_F(ConnectionLimits, ABugReportGetsInBesideSilentDeclarationsOfLargeOnes)
{
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(300));
    const std::vector<std::unique_ptr<RawClient>> silent = OpenInGroups(300);
    for (const auto& client : silent) {
        client->socket.write("POST /v1/Setting/SendBugFeedback.php HTTP/1.1\r\nHost: localhost\r\n"
                             "Content-Length: 2097152\r\nContent-Type: multipart/form-data; boundary=b\r\n\r\n");
    }
    ASSERT_TRUE(AllSent(silent));
    QTest::qWait(500);
    for (int report = 0; report < 3; ++report) {
        const HttpRequest request = BugReport(QByteArray(3'000'000, 'j'));
        Task<HttpReply> sent = Http::Send(request);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.IsFinished(); }, 30'000));
        EXPECT_TRUE(sent.Value().Ok()) << sent.Value().Status << " " << sent.Value().Body.toStdString();
    }
    EXPECT_EQ(server->GetStore().Number("SELECT COUNT(*) FROM bugReports"), 3);
}

// A large body stalls like a small one: one that gains less than a step in a second is not arriving, whatever its
// size. So bug reports whose bodies trickle a byte a second, or stop one byte short and open again as fast as they are
// let go, keep no genuine bug report out: those that open again wait behind it, as the server keeps them waiting.
TEST_F(ConnectionLimits, ABugReportGetsInBesideLargeBodiesThatTrickleOrStopOneByteShort)
{
    constexpr int Held = 500;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(4 * Held));
    // Half of them trickle and half stop one byte short, and of each, half declare 2 MiB and half 8 MiB.
    const HeldElsewhere held(server->Port(), Held, [](int i) {
        return Holding{
            .Path = "/v1/Setting/SendBugFeedback.php", .Length = i % 2 == 0 ? 2 << 20 : 8 << 20, .Trickles = i % 4 < 2};
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.LetGo() > Held; }, 60'000)) << "the bodies never filled the budget";
    for (int report = 0; report < 4; ++report) {
        const HttpRequest request = BugReport(QByteArray(3'000'000, 'j'));
        Task<HttpReply> sent = Http::Send(request);
        // The server itself answers one that has waited 30 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.IsFinished(); }, 60'000)) << report;
        EXPECT_TRUE(sent.Value().Ok()) << report << ": " << sent.Value().Status << " "
                                       << sent.Value().Body.toStdString();
    }
    EXPECT_EQ(server->GetStore().Number("SELECT COUNT(*) FROM bugReports"), 4);
}

// Large bodies wait on disk, not in the server's memory: many more than it would hold there, all one byte short, are
// each read but for that byte and kept, none given way to another, and each is taken whole once its last byte comes.
TEST_F(ConnectionLimits, LargeBodiesWaitOnDiskNotInMemory)
{
    constexpr int Held = 40;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(Held));
    const std::vector<std::unique_ptr<RawClient>> held = OpenInGroups(Held);
    std::vector<QByteArray> pictures;
    std::vector<QByteArray> reports;
    for (int i = 0; i < Held; ++i) {
        // Each picture differs from the others, so that bytes of one in another would show.
        QByteArray& picture = pictures.emplace_back(2 << 20, char('a' + i % 26));
        picture.replace(0, 4, QByteArray::number(1000 + i));
        reports.push_back(BugReportBytes("Held " + QByteArray::number(i), picture));
        held[i]->socket.write(reports[i].chopped(1));
    }
    ASSERT_TRUE(AllSent(held));
    // Long enough for each to have stalled, and for any that waited to have made them give way.
    QTest::qWait(3 * 1000);
    for (int i = 0; i < Held; ++i) {
        held[i]->received += held[i]->socket.readAll();
        EXPECT_TRUE(held[i]->received.isEmpty() && held[i]->IsOpen())
            << i << ": " << held[i]->received.left(40).toStdString();
    }

    for (int i = 0; i < Held; ++i)
        held[i]->socket.write(reports[i].right(1));
    for (int i = 0; i < Held; ++i)
        EXPECT_TRUE(held[i]->ReadUntil(HasStatus, 30'000).startsWith("HTTP/1.1 200"))
            << i << ": " << held[i]->received.left(200).toStdString();
    const std::vector<Row> stored = server->GetStore().Query("SELECT message, image FROM bugReports");
    ASSERT_EQ(std::ssize(stored), Held);
    for (const Row& row : stored) {
        const int i = row.Text("message").mid(5).toInt();
        EXPECT_TRUE(row.Bytes("image") == pictures[i]) << i;
    }
}

// Heads held one byte short of their end give way like bodies, so they keep no save out.
TEST_F(ConnectionLimits, HeadsHeldShortOfTheirEndKeepNoSaveOut)
{
    constexpr int Held = 1000;
    ASSERT_NO_FATAL_FAILURE(RestartForConnections(Held));
    const std::vector<std::unique_ptr<RawClient>> held = OpenInGroups(Held);
    QByteArray head = "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nX-Filler: ";
    head += QByteArray(61'440 - head.size(), 'a') + "\r\n\r";
    for (const auto& client : held)
        client->socket.write(head);
    ASSERT_TRUE(AllSent(held));
    QTest::qWait(500);
    for (int save = 0; save < 3; ++save)
        SaveWithinAGamesWait();
    for (const auto& client : held) {
        client->received += client->socket.readAll();
        EXPECT_TRUE(client->received.isEmpty() || client->received.startsWith("HTTP/1.1 503"))
            << client->received.left(40).toStdString();
    }
}

// The server reads requests as the standard frames them: a request that asks to close is answered and closed, a
// malformed one is answered 400 at once, and a request behind another in the same bytes is read like the first.
TEST_F(ConnectionLimits, FramesRequestsAsTheStandardDoes)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray status;
        bool closes;
    } cases[] = {
        {"a request that asks to close", check + "Connection: close\r\n\r\n", "200", true},
        {"a request of HTTP/1.0", "GET /v1/Check.php HTTP/1.0\r\nHost: localhost\r\n\r\n", "200", true},
        {"a request of HTTP/1.0 that keeps its connection",
         "GET /v1/Check.php HTTP/1.0\r\nHost: localhost\r\nConnection: keep-alive\r\n\r\n", "200", false},
        {"a request line of nonsense", "GARBAGE\r\n\r\n", "400", true},
        {"a request line without a version", "GET /v1/Check.php\r\n\r\n", "400", true},
        {"a length and chunks both",
         "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 10\r\nTransfer-Encoding: chunked\r\n"
         "\r\nnot chunks at all",
         "400", true},
        {"chunks that are not",
         "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "400", true},
        {"two lengths that differ",
         "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
         "400", true},
    };
    for (const auto& [name, bytes, status, closes] : cases) {
        RawClient client(server->Port());
        client.socket.write(bytes);
        EXPECT_TRUE(client.ReadUntil(HasStatus).startsWith("HTTP/1.1 " + status))
            << name << ": " << client.received.left(40).toStdString();
        EXPECT_EQ(QTest::qWaitFor([&] { return !client.IsOpen(); }, 5000), closes) << name;
    }

    // A large body behind a small request waits its turn like one alone.
    const QByteArray large = "POST /v1/Save/Save.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 8388608\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n" +
                             QByteArray(8'388'608, 'x');
    const std::vector<std::unique_ptr<RawClient>> pipelined = RawClient::Many(server->Port(), 10);
    for (const auto& client : pipelined)
        client->socket.write(check + "\r\n" + large);
    for (std::size_t i = 0; i < pipelined.size(); ++i) {
        const QByteArray answers =
            pipelined[i]->ReadUntil([](const QByteArray& r) { return r.count("HTTP/1.1 ") >= 2; }, 30'000);
        EXPECT_EQ(answers.count("HTTP/1.1 "), 2) << i << ": " << answers.left(80).toStdString();
        EXPECT_FALSE(answers.contains("HTTP/1.1 503")) << i;
    }
}

// An upgrade is checked as the standard has it before a socket opens, and sockets have a limit of their own.
TEST_F(ConnectionLimits, AnswersEveryUpgradeThatASocketCannotFollow)
{
    ASSERT_NO_FATAL_FAILURE(RestartWith({.MaxSockets = 2}));
    const QByteArray line = "GET /ws/ HTTP/1.1\r\n";
    const QByteArray host = "Host: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";
    const QByteArray key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    const QByteArray version = "Sec-WebSocket-Version: 13\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray status;
    } cases[] = {
        {"no key", line + host + version + "\r\n", "400"},
        {"a key that is not one", line + host + "Sec-WebSocket-Key: short\r\n" + version + "\r\n", "400"},
        {"no version", line + host + key + "\r\n", "400"},
        {"another version", line + host + key + "Sec-WebSocket-Version: 8\r\n\r\n", "400"},
        {"HTTP/1.0", "GET /ws/ HTTP/1.0\r\n" + host + key + version + "\r\n", "400"},
        {"a body", "GET /ws/ HTTP/1.1\r\nContent-Length: 4\r\n" + host + key + version + "\r\nabcd", "400"},
        {"a second request behind it", line + host + key + version + "\r\nGET /v1/Check.php HTTP/1.1\r\n\r\n", "400"},
        {"another path", "GET /nowhere/ HTTP/1.1\r\n" + host + key + version + "\r\n", "404"},
        {"a header line of 16,000 bytes",
         line + host + key + version + "X-Filler: " + QByteArray(16'000, 'a') + "\r\n\r\n", "101"},
    };
    for (const auto& [name, bytes, status] : cases) {
        RawClient client(server->Port());
        client.socket.write(bytes);
        EXPECT_TRUE(client.ReadUntil(HasStatus).startsWith("HTTP/1.1 " + status))
            << name << ": " << client.received.left(40).toStdString();
    }

    const auto ann = JoinChat(Ann);
    const auto bob = JoinChat(Bob);
    RawClient third(server->Port());
    third.socket.write(line + host + key + version + "\r\n");
    const QByteArray refused = third.ReadUntil(HasStatus);
    EXPECT_TRUE(refused.startsWith("HTTP/1.1 503") && refused.contains("Retry-After: ")) << refused.toStdString();
}

// A socket follows the standard of its frames: a client's frame that is not masked closes it with 1002 and reaches
// nobody, the server masks none of its own, and a socket whose client has gone is let go at once.
TEST_F(ConnectionLimits, SocketsFollowTheStandardOfTheirFrames)
{
    const auto ann = JoinChat(Ann);
    const auto bob = RawChat(Bob, 0);
    bob->received.clear();
    const QByteArray card =
        Json::Object({{"type", "message"}, {"userID", Bob}, {"message", "unmasked"}}).Write().toUtf8();
    QByteArray unmasked("\x81", 1);
    unmasked += char(card.size()) + card;
    bob->socket.write(unmasked);
    const QByteArray closing = bob->ReadUntil([](const QByteArray& r) { return r.size() >= 4; });
    ASSERT_GE(closing.size(), 4) << closing.toHex().toStdString();
    EXPECT_EQ(quint8(closing[0]), 0x88) << "a close frame";
    EXPECT_EQ(quint8(closing[1]), 0x02) << "unmasked, with a code";
    EXPECT_EQ((quint8(closing[2]) << 8) | quint8(closing[3]), 1002);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server->Chat().IsOnline(Bob); }));
    QTest::qWait(200);
    EXPECT_TRUE(
        std::ranges::none_of(ann->received, [](const Json& frame) { return frame.Write().contains("unmasked"); }));

    for (const bool reset : {false, true}) {
        const auto gone = RawChat(Bob, 0);
        if (reset)
            gone->socket.abort();
        else
            gone->socket.disconnectFromHost();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !server->Chat().IsOnline(Bob); }, 5000)) << reset;
    }
}

TEST_F(ConnectionLimits, ClosesAConnectionThatCompletesNoRequestButKeepsAChatSocket)
{
    ASSERT_NO_FATAL_FAILURE(RestartWith({.IdleTimeout = std::chrono::milliseconds(1000)}));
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

// A client that reads none of its answers is not read either, so however many requests it sends at once, what waits for
// it stays small and others are answered.
TEST_F(ConnectionLimits, AClientThatReadsNoneOfItsAnswersIsNotReadEither)
{
    QFile package(folder.filePath("server/event.zip"));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.write(QByteArray(4 << 20, 'z'));
    package.close();

    const qint64 before = MemoryKb("VmRSS");
    RawClient hoarder(server->Port(), 4096);
    constexpr int Requests = 100;
    for (int i = 0; i < Requests; ++i)
        hoarder.socket.write("GET /v1/Event/Get.php HTTP/1.1\r\nHost: localhost\r\n\r\n");
    qint64 peak = 0;
    for (int check = 0; check < 20; ++check) {
        EXPECT_TRUE(Send(Get("v1/Check.php")).Ok());
        QTest::qWait(50);
        peak = std::max(peak, MemoryKb("VmRSS") - before);
    }
    // Each answer is 4 MiB: all of them would be 400.
    EXPECT_LT(peak, 64 << 10) << "KiB";
    EXPECT_TRUE(hoarder.IsOpen());
}

// However many requests a connection sends without pause, it is answered one at a time between the others' turns.
TEST_F(ConnectionLimits, AClientThatPipelinesWithoutPauseKeepsNobodyElseWaiting)
{
    Pipeliner pipeliner(server->Port(), 100'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pipeliner.Answered() > 0; }, 30'000));
    // Another program's game asks, each time on a new connection, while this thread serves.
    auto game = std::async(std::launch::async, [&, port = server->Port()] {
        for (int request = 0; request < 5; ++request) {
            QSslSocket socket;
            socket.setPeerVerifyMode(QSslSocket::VerifyNone);
            socket.connectToHostEncrypted("localhost", port);
            socket.write("GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n\r\n");
            QByteArray answer;
            while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(60'000))
                answer += socket.readAll();
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.toStdString();
        }
        return pipeliner.Answered();
    });
    // The server has a turn of its loop for each of the pipelined requests, which waiting with pauses between the turns
    // would make last minutes.
    const auto serveUntil = [](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 300'000)
            QTest::qWait(50);
        return done();
    };
    ASSERT_TRUE(serveUntil([&] { return game.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_LT(game.get(), pipeliner.Requests());
    EXPECT_TRUE(serveUntil([&] { return pipeliner.Answered() == pipeliner.Requests(); }));
}

} // namespace
} // namespace corvana::server
