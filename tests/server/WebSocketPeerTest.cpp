#include "server/WebSocketPeer.h"
#include "server/TlsSocket.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sys/socket.h>

namespace corvana::server {

namespace {

enum Opcode { Continue = 0x0, Text = 0x1, Binary = 0x2, CloseOp = 0x8, Ping = 0x9, Pong = 0xA };

constexpr qsizetype Limit = 262'144;

/// A frame as the test's client writes it, or as it reads one of the server's.
struct Frame {
    int Opcode = Text;
    QByteArray Payload;
    bool Final = true;
    bool Masked = true;
    int Reserved = 0;
    /// Declared in place of the payload's length, for a frame whose payload is never sent.
    std::optional<quint64> Length;
};

template <class T>
QByteArray BigEndian(T value)
{
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Bytes(const Frame& frame)
{
    const quint64 length = frame.Length.value_or(quint64(frame.Payload.size()));
    const char mask = frame.Masked ? char(0x80) : char(0);
    QByteArray bytes(1, char((frame.Final ? 0x80 : 0) | frame.Reserved | frame.Opcode));
    if (length < 126) {
        bytes += char(mask | char(length));
    } else if (length <= 0xFFFF) {
        bytes += char(mask | 126);
        bytes += BigEndian(quint16(length));
    } else {
        bytes += char(mask | 127);
        bytes += BigEndian(length);
    }
    if (!frame.Masked)
        return bytes + frame.Payload;
    const char key[] = {'\x5c', '\xa1', '\x07', '\xe3'};
    bytes.append(key, 4);
    for (qsizetype i = 0; i < frame.Payload.size(); ++i)
        bytes += char(frame.Payload[i] ^ key[i % 4]);
    return bytes;
}

QByteArray Bytes(const std::vector<Frame>& frames)
{
    QByteArray bytes;
    for (const Frame& frame : frames)
        bytes += Bytes(frame);
    return bytes;
}

Frame CloseWith(quint16 code, const QByteArray& reason = {})
{
    return {.Opcode = CloseOp, .Payload = BigEndian(code) + reason};
}

/// Takes the first whole frame off the bytes, if they hold one.
std::optional<Frame> TakeFrame(QByteArray& bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    Frame frame{.Opcode = bytes[0] & 0x0F, .Final = (bytes[0] & 0x80) != 0, .Masked = (bytes[1] & 0x80) != 0};
    quint64 length = bytes[1] & 0x7F;
    qsizetype at = 2;
    if (length == 126 && bytes.size() >= 4) {
        length = qFromBigEndian<quint16>(bytes.constData() + 2);
        at = 4;
    } else if (length == 127 && bytes.size() >= 10) {
        length = qFromBigEndian<quint64>(bytes.constData() + 2);
        at = 10;
    } else if (length >= 126) {
        return std::nullopt;
    }
    at += frame.Masked ? 4 : 0;
    if (quint64(bytes.size() - at) < length)
        return std::nullopt;
    frame.Payload = bytes.mid(at, qsizetype(length));
    bytes.remove(0, at + qsizetype(length));
    return frame;
}

quint16 CodeOf(const Frame& close)
{
    return close.Payload.size() >= 2 ? qFromBigEndian<quint16>(close.Payload.constData()) : 0;
}

/// One client's raw connection, and the peer that the server makes of its end.
struct Link {
    std::unique_ptr<QTcpSocket> client;
    std::unique_ptr<WebSocketPeer> peer;
    QPointer<TlsSocket> connection;
    QStringList texts;
    int gone = 0;
    QByteArray input;
    std::vector<Frame> frames;

    void Write(const QByteArray& bytes)
    {
        client->write(bytes);
        client->flush();
    }

    /// Waits until the server has sent this many frames in all.
    bool HasReceived(std::size_t count)
    {
        const bool arrived = QTest::qWaitFor(
            [&] {
                input += client->readAll();
                while (auto frame = TakeFrame(input))
                    frames.push_back(*frame);
                return frames.size() >= count;
            },
            10'000);
        return arrived && frames.size() == count;
    }

    /// The peer has said so once, and the server's end of the connection no longer exists.
    bool HasGone()
    {
        return QTest::qWaitFor([&] { return gone > 0 && !connection; }, 10'000) && gone == 1;
    }

    bool ClientSeesTheEnd()
    {
        return QTest::qWaitFor([&] { return client->state() == QAbstractSocket::UnconnectedState; }, 10'000);
    }
};

QString TlsFolder()
{
    return QCoreApplication::applicationDirPath() + "/../tls";
}

/// A loopback listener that speaks TLS as the server does, with the build's certificate.
class TlsListener : public QTcpServer {
public:
    TlsListener() : context_(TlsFolder()) { listen(QHostAddress::LocalHost); }

    /// Takes the next connection whose handshake is done, or null.
    TlsSocket* Take()
    {
        if (!QTest::qWaitFor([&] { return !ready_.empty(); }, 10'000))
            return nullptr;
        TlsSocket* socket = ready_.front();
        ready_.pop_front();
        return socket;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The budget outlives every listener, since peers may keep their connections longer.
        static UnsentBudget unsent;
        auto* socket = new TlsSocket(int(descriptor), context_, unsent, this);
        socket->onEncrypted = [this, socket] { ready_.push_back(socket); };
    }

private:
    TlsContext context_;
    std::deque<TlsSocket*> ready_;
};

/// A client that trusts the build's certificate, connecting to the port.
std::unique_ptr<QSslSocket> Connect(quint16 port, qint64 readBuffer = 0)
{
    auto client = std::make_unique<QSslSocket>();
    client->setReadBufferSize(readBuffer);
    QSslConfiguration config = client->sslConfiguration();
    config.setCaCertificates(QSslCertificate::fromPath(TlsFolder() + "/cert.pem"));
    client->setSslConfiguration(config);
    client->connectToHostEncrypted("127.0.0.1", port, "localhost");
    EXPECT_TRUE(QTest::qWaitFor([&] { return client->isEncrypted(); }, 10'000)) << client->errorString().toStdString();
    return client;
}

/// Makes a peer of the next connection that the server takes.
void Accept(Link& link, TlsListener& server)
{
    link.connection = server.Take();
    ASSERT_TRUE(link.connection);
    link.peer = std::make_unique<WebSocketPeer>(link.connection);
    link.peer->onText = [&link](const QString& text) { link.texts << text; };
    // As the channel will, the owner forgets the peer as soon as it has gone.
    link.peer->onGone = [&link] {
        ++link.gone;
        link.peer.reset();
    };
}

/// A loopback listener whose connections become peers.
class WebSocketPeerTest : public testing::Test {
protected:
    std::unique_ptr<Link> Open(qint64 clientReadBuffer = 0)
    {
        auto link = std::make_unique<Link>();
        link->client = Connect(listener.serverPort(), clientReadBuffer);
        Accept(*link, listener);
        return link;
    }

    TlsListener listener;
};

TEST_F(WebSocketPeerTest, JoinsFragmentsIntoWholeMessagesAndAnswersPingsBetweenThem)
{
    const QByteArray euro = "\xE2\x82\xAC";
    const std::vector<Frame> frames{
        {.Payload = "hello"},
        {.Payload = ""},
        // A character split between fragments, with a ping and a pong among them.
        {.Payload = "price " + euro.left(1), .Final = false},
        {.Opcode = Ping, .Payload = "tick"},
        {.Opcode = Continue, .Payload = euro.mid(1, 1), .Final = false},
        {.Opcode = Pong, .Payload = "tock"},
        {.Opcode = Continue, .Payload = euro.mid(2) + "5"},
        {.Payload = "\xEF\xBB\xBF"
                    "marked"},
    };
    const QStringList expected{"hello", "", "price €5", QString(QChar(0xFEFF)) + "marked"};

    // Written whole, and a byte at a time so that every frame is read in pieces.
    for (const bool bytewise : {false, true}) {
        auto link = Open();
        const QByteArray bytes = Bytes(frames);
        if (bytewise) {
            for (const char byte : bytes) {
                link->Write(QByteArray(1, byte));
                QCoreApplication::processEvents();
            }
        } else {
            link->Write(bytes);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return link->texts.size() >= expected.size(); }, 10'000));
        EXPECT_EQ(link->texts, expected) << "bytewise " << bytewise;
        ASSERT_TRUE(link->HasReceived(1));
        EXPECT_EQ(link->frames[0].Opcode, Pong);
        EXPECT_EQ(link->frames[0].Payload, "tick");
        EXPECT_FALSE(link->frames[0].Masked);
    }
}

TEST_F(WebSocketPeerTest, TakesLongFramesUpToTheLimit)
{
    auto link = Open();
    const QByteArray full(Limit, 'a');
    const std::vector<Frame> frames{
        {.Payload = QByteArray(200, 'b')},
        {.Payload = QByteArray(70'000, 'c')},
        {.Payload = full},
        {.Payload = full.left(Limit - 10), .Final = false},
        {.Opcode = Continue, .Payload = full.left(10)},
    };
    link->Write(Bytes(frames));
    EXPECT_TRUE(QTest::qWaitFor([&] { return link->texts.size() >= 4; }, 10'000));
    EXPECT_EQ(link->texts, (QStringList{QString(200, 'b'), QString(70'000, 'c'), QString(full), QString(full)}));
    EXPECT_EQ(link->gone, 0);
}

TEST_F(WebSocketPeerTest, RefusesWhatAClientMayNotSendWithItsCode)
{
    struct Case {
        std::string name;
        std::vector<Frame> frames;
        quint16 code;
    };
    std::vector<Case> cases{
        {"unmasked", {{.Payload = "hi", .Masked = false}}, 1002},
        {"reserved bit", {{.Payload = "hi", .Reserved = 0x40}}, 1002},
        {"unknown data opcode", {{.Opcode = 0x3, .Payload = "hi"}}, 1002},
        {"unknown control opcode", {{.Opcode = 0xB}}, 1002},
        {"long ping", {{.Opcode = Ping, .Payload = QByteArray(126, 'p')}}, 1002},
        {"fragmented ping", {{.Opcode = Ping, .Final = false}}, 1002},
        {"continuation without start", {{.Opcode = Continue, .Payload = "hi"}}, 1002},
        {"text inside a message", {{.Payload = "a", .Final = false}, {.Payload = "b"}}, 1002},
        {"close of one byte", {{.Opcode = CloseOp, .Payload = "\x03"}}, 1002},
        {"binary", {{.Opcode = Binary, .Payload = "hi"}}, 1003},
        {"binary inside a message", {{.Payload = "a", .Final = false}, {.Opcode = Binary}}, 1002},
        {"close reason not UTF-8", {CloseWith(1000, "\xC3\x28")}, 1007},
        // Only the header is sent: the server must not wait for the payload to refuse it.
        {"frame over the limit", {{.Length = Limit + 1}}, 1009},
        {"length of 2^63", {{.Length = quint64(1) << 63}}, 1009},
        {"message over the limit",
         {{.Payload = QByteArray(Limit - 5, 'a'), .Final = false}, {.Opcode = Continue, .Length = 6}},
         1009},
    };
    for (const quint16 code : {0, 999, 1004, 1005, 1006, 1015, 1016, 2999, 5000, 65535})
        cases.push_back({"close code " + std::to_string(code), {CloseWith(code)}, 1002});
    for (const QByteArray text : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ok\xE2\x82", "\x80", "\xFF"})
        cases.push_back({"text " + text.toHex().toStdString(), {{.Payload = text}}, 1007});
    cases.push_back({"text broken across fragments",
                     {{.Payload = "\xE2", .Final = false}, {.Opcode = Continue, .Payload = "(("}},
                     1007});

    for (const auto& [name, frames, code] : cases) {
        SCOPED_TRACE(name);
        auto link = Open();
        // What follows a fault is never delivered.
        link->Write(Bytes(frames) + Bytes(Frame{.Payload = "after"}));
        ASSERT_TRUE(link->HasReceived(1));
        EXPECT_EQ(link->frames[0].Opcode, CloseOp);
        EXPECT_FALSE(link->frames[0].Masked);
        EXPECT_EQ(CodeOf(link->frames[0]), code);
        link->client->disconnectFromHost();
        EXPECT_TRUE(link->HasGone());
        EXPECT_EQ(link->texts, QStringList());
    }
}

TEST_F(WebSocketPeerTest, AnswersAClientsCloseAndEndsTheConnection)
{
    for (const auto& [close, answer] : {std::pair{Frame{.Opcode = CloseOp}, quint16(1000)},
                                        {CloseWith(1000), 1000},
                                        {CloseWith(1001, "gone to bed \xE2\x98\xBA"), 1001},
                                        {CloseWith(1011), 1011},
                                        {CloseWith(3000), 3000},
                                        {CloseWith(4999), 4999}}) {
        SCOPED_TRACE(answer);
        auto link = Open();
        link->Write(Bytes(close));
        ASSERT_TRUE(link->HasReceived(1));
        EXPECT_EQ(link->frames[0].Opcode, CloseOp);
        EXPECT_FALSE(link->frames[0].Masked);
        EXPECT_EQ(link->frames[0].Payload, BigEndian(answer));
        // The server ends the connection without waiting for the client to.
        EXPECT_TRUE(link->ClientSeesTheEnd());
        EXPECT_TRUE(link->HasGone());
    }
}

TEST_F(WebSocketPeerTest, ClosesAndWaitsAMomentForTheClientsClose)
{
    // The client answers; then one that sends only a message and a ping, which are no longer taken.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        auto link = Open();
        link->peer->Close(1001);
        link->peer->SendText("too late");
        ASSERT_TRUE(link->HasReceived(1));
        EXPECT_EQ(link->frames[0].Opcode, CloseOp);
        EXPECT_EQ(CodeOf(link->frames[0]), 1001);
        link->Write(Bytes({{.Payload = "ignored"}, {.Opcode = Ping}}) + (answers ? Bytes(CloseWith(1001)) : ""));
        EXPECT_TRUE(link->ClientSeesTheEnd());
        EXPECT_TRUE(link->HasGone());
        EXPECT_EQ(link->texts, QStringList());
        EXPECT_TRUE(link->HasReceived(1));
    }
}

TEST_F(WebSocketPeerTest, SendsUnmaskedFramesSplitAsAsked)
{
    const QString accented = "h\u00e9llo w\u00f6rld";
    for (const auto& [text, frameSize] : {std::pair{QString("hi"), 0},
                                          {QString(200, 'x'), 0},
                                          {QString(70'000, 'y'), 0},
                                          {accented, 4},
                                          {QString(), 4},
                                          {QString(70'000, 'z'), 65'536}}) {
        SCOPED_TRACE(text.left(20).toStdString());
        auto link = Open();
        link->peer->SetOutgoingFrameSize(frameSize);
        link->peer->SendText(text);
        const QByteArray bytes = text.toUtf8();
        const auto count =
            std::size_t(frameSize == 0 ? 1 : std::max<qsizetype>(1, (bytes.size() + frameSize - 1) / frameSize));
        ASSERT_TRUE(link->HasReceived(count));
        QByteArray joined;
        for (std::size_t i = 0; i < count; ++i) {
            const Frame& frame = link->frames[i];
            EXPECT_EQ(frame.Opcode, i == 0 ? Text : Continue);
            EXPECT_EQ(frame.Final, i + 1 == count);
            EXPECT_FALSE(frame.Masked);
            joined += frame.Payload;
        }
        EXPECT_EQ(joined, bytes);
    }
}

TEST_F(WebSocketPeerTest, LetsGoAtOnceOfAClientThatLeavesWithoutClosing)
{
    struct Way {
        const char* name;
        std::function<void(Link&)> leave;
    };
    const Way ways[]{
        // The client stops sending and keeps reading.
        {"end of input", [](Link& link) { ::shutdown(int(link.client->socketDescriptor()), SHUT_WR); }},
        {"reset",
         [](Link& link) {
             const linger now{.l_onoff = 1, .l_linger = 0};
             ::setsockopt(int(link.client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
             link.client->abort();
         }},
        {"the server aborts", [](Link& link) { link.peer->Abort(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        auto link = Open();
        link->Write(Bytes(Frame{.Payload = "last words"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link->texts.isEmpty(); }, 10'000));
        leave(*link);
        EXPECT_TRUE(link->HasGone());
        EXPECT_EQ(link->texts, QStringList{"last words"});
    }
}

TEST_F(WebSocketPeerTest, ReadsWhatTheConnectionHeldBeforeItBecameAPeer)
{
    // The client still there, and one that has left already.
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left);
        Link link;
        link.client = Connect(listener.serverPort());
        link.Write(Bytes(Frame{.Payload = "early"}));
        if (left)
            link.client->disconnectFromHost();
        TlsSocket* connection = listener.Take();
        ASSERT_TRUE(connection);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return connection->BytesAvailable() > 0 &&
                       (!left || link.client->state() == QAbstractSocket::UnconnectedState);
            },
            10'000));
        link.connection = connection;
        link.peer = std::make_unique<WebSocketPeer>(connection);
        link.peer->onText = [&link](const QString& text) { link.texts << text; };
        link.peer->onGone = [&link] { ++link.gone; };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !link.texts.isEmpty(); }, 10'000));
        EXPECT_EQ(link.texts, QStringList{"early"});
        if (left)
            EXPECT_TRUE(link.HasGone());
        else
            EXPECT_EQ(link.gone, 0);
    }
}

TEST_F(WebSocketPeerTest, UnsentCountsWhatTheSystemHasNotTaken)
{
    // The client reads nothing more than a little, so that most of what is sent stays with the server.
    auto link = Open(16 * 1024);
    const QString megabyte(1 << 20, 'x');
    for (int i = 0; i < 32; ++i)
        link->peer->SendText(megabyte);
    EXPECT_GE(link->peer->Unsent(), 32 << 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->peer->Unsent() < 32 << 20; }, 10'000));
    QTest::qWait(200);
    // The system holds a few megabytes at most; the rest is still the server's.
    EXPECT_GT(link->peer->Unsent(), 16 << 20);
}

// A client that sends pings without pause and reads none of the pongs is not read either: what waits for it stays
// small, and what it sends waits with its own system.
TEST_F(WebSocketPeerTest, AClientThatReadsNoneOfItsPongsIsNotReadEither)
{
    auto link = Open(16 * 1024);
    const QByteArray ping = Bytes(Frame{.Opcode = Ping, .Payload = QByteArray(125, 'p')});
    QByteArray pings;
    for (int i = 0; i < (32 << 20) / ping.size(); ++i)
        pings += ping;
    link->client->write(pings);
    auto& client = static_cast<QSslSocket&>(*link->client);
    const auto unwritten = [&] { return client.bytesToWrite() + client.encryptedBytesToWrite(); };
    // Long enough for the server to have read it all, as it did.
    (void)QTest::qWaitFor([&] { return link->peer->Unsent() > 8 << 20 || unwritten() == 0; }, 5000);
    EXPECT_LT(link->peer->Unsent(), 1 << 20);
    EXPECT_GT(unwritten(), 0);
    EXPECT_EQ(link->gone, 0);
}

/// Peers whose client reaches the server through a relay that keeps the server's end open when the client's ends, as
/// a client does that says goodbye to TLS and leaves its connection.
class WebSocketPeerTlsTest : public testing::Test {
protected:
    WebSocketPeerTlsTest()
    {
        relay.listen(QHostAddress::LocalHost);
        QObject::connect(&relay, &QTcpServer::newConnection, &relay, [this] {
            QTcpSocket* outer = relay.nextPendingConnection();
            inner.connectToHost(QHostAddress::LocalHost, listener.serverPort());
            QObject::connect(outer, &QTcpSocket::readyRead, &inner, [this, outer] { inner.write(outer->readAll()); });
            QObject::connect(&inner, &QTcpSocket::readyRead, outer, [this, outer] { outer->write(inner.readAll()); });
        });
    }

    std::unique_ptr<Link> Open()
    {
        auto link = std::make_unique<Link>();
        link->client = Connect(relay.serverPort());
        Accept(*link, listener);
        return link;
    }

    TlsListener listener;
    QTcpServer relay;
    QTcpSocket inner;
};

TEST_F(WebSocketPeerTlsTest, LetsGoOfAClientThatEndsOnlyItsTlsSession)
{
    auto link = Open();
    link->Write(Bytes(Frame{.Payload = "bye"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link->texts.isEmpty(); }, 10'000));
    link->client->disconnectFromHost();
    EXPECT_TRUE(link->HasGone());
    EXPECT_EQ(link->texts, QStringList{"bye"});
}

} // namespace

} // namespace corvana::server
