#include "ServerFixture.h"
#include "server/HttpsListener.h"

#include <QSslSocket>

#include <openssl/ssl.h>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::server {
namespace {

using namespace std::chrono_literals;

/// The handshake message of a client hello as the game's TLS library writes it, without the header of its record.
QByteArray ClientHello()
{
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* ssl = SSL_new(context);
    BIO* sent = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl, BIO_new(BIO_s_mem()), sent);
    SSL_set_tlsext_host_name(ssl, "localhost");
    SSL_set_connect_state(ssl);
    (void)SSL_do_handshake(ssl);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(sent, &bytes);
    const QByteArray record(bytes, size);
    SSL_free(ssl);
    SSL_CTX_free(context);
    return record.mid(5);
}

/// The hello grown to `size` bytes by the extension that pads hellos.
QByteArray Padded(QByteArray hello, int size)
{
    const auto number = [&](qsizetype at) { return quint8(hello[at]) << 8 | quint8(hello[at + 1]); };
    // Past its type and length, version and random, session, cipher suites and compression.
    qsizetype at = 4 + 2 + 32;
    at += 1 + quint8(hello[at]);
    at += 2 + number(at);
    at += 1 + quint8(hello[at]);
    const int padding = size - int(hello.size()) - 4;
    const int extensions = number(at) + 4 + padding;
    hello[at] = char(extensions >> 8);
    hello[at + 1] = char(extensions);
    hello += QByteArray("\x00\x15", 2) + char(padding >> 8) + char(padding) + QByteArray(padding, '\0');
    const qsizetype length = hello.size() - 4;
    hello[1] = char(length >> 16);
    hello[2] = char(length >> 8);
    hello[3] = char(length);
    return hello;
}

/// Handshake bytes in records of at most `piece` bytes each.
QByteArray InRecords(const QByteArray& message, qsizetype piece)
{
    QByteArray records;
    for (qsizetype at = 0; at < message.size(); at += piece) {
        const QByteArray part = message.mid(at, piece);
        records += QByteArray("\x16\x03\x01", 3) + char(part.size() >> 8) + char(part.size()) + part;
    }
    return records;
}

/// The first record that a server sends, as far as it shows that it answers a client hello.
bool IsServerHello(const QByteArray& received)
{
    return received.size() >= 6 && received[0] == 0x16 && received[5] == 0x02;
}

/// A TCP connection of the test's own to the server, which sends exactly the bytes that it is given.
class Peer {
public:
    explicit Peer(quint16 port) : descriptor_(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Peer() { close(descriptor_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void Send(const QByteArray& bytes)
    {
        EXPECT_EQ(send(descriptor_, bytes.constData(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    }

    /// What the server has sent so far.
    const QByteArray& Received()
    {
        Poll();
        return received_;
    }

    /// Whether the server has ended the connection.
    bool Closed()
    {
        Poll();
        return closed_;
    }

private:
    void Poll()
    {
        char bytes[16'384];
        while (!closed_) {
            const ssize_t read = recv(descriptor_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (read > 0)
                received_.append(bytes, read);
            else if (read == 0 || (errno != EAGAIN && errno != EINTR))
                closed_ = true;
            else
                return;
        }
    }

    int descriptor_;
    QByteArray received_;
    bool closed_ = false;
};

/// A client whose TLS library writes into memory, so that the test decides what goes out together.
class MemoryClient {
public:
    explicit MemoryClient(quint16 port)
        : peer_(port), context_(SSL_CTX_new(TLS_client_method())), ssl_(SSL_new(context_)),
          received_(BIO_new(BIO_s_mem())), written_(BIO_new(BIO_s_mem()))
    {
        SSL_set_bio(ssl_, received_, written_);
        SSL_set_tlsext_host_name(ssl_, "localhost");
        SSL_set_connect_state(ssl_);
    }
    ~MemoryClient()
    {
        SSL_free(ssl_);
        SSL_CTX_free(context_);
    }
    MemoryClient(const MemoryClient&) = delete;
    MemoryClient& operator=(const MemoryClient&) = delete;

    /// Does its part of the handshake, but keeps its last message back.
    bool Handshake()
    {
        return QTest::qWaitFor(
            [&] {
                if (SSL_do_handshake(ssl_) == 1)
                    return true;
                SendWritten();
                TakeReceived();
                return false;
            },
            30'000);
    }

    /// Sends what is held back with the bytes, in one piece.
    void Send(const QByteArray& bytes)
    {
        EXPECT_EQ(SSL_write(ssl_, bytes.constData(), int(bytes.size())), bytes.size());
        SendWritten();
    }

    /// What the server has answered, once `enough` is true of it or the connection has closed.
    QByteArray Answer(const std::function<bool(const QByteArray&)>& enough)
    {
        QByteArray answer;
        (void)QTest::qWaitFor(
            [&] {
                TakeReceived();
                char bytes[16'384];
                for (int read = 0; (read = SSL_read(ssl_, bytes, sizeof bytes)) > 0;)
                    answer.append(bytes, read);
                return enough(answer) || peer_.Closed();
            },
            30'000);
        return answer;
    }

private:
    void SendWritten()
    {
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(written_, &bytes);
        if (size > 0)
            peer_.Send(QByteArray(bytes, size));
        (void)BIO_reset(written_);
    }

    void TakeReceived()
    {
        const QByteArray& received = peer_.Received();
        BIO_write(received_, received.constData() + taken_, int(received.size() - taken_));
        taken_ = received.size();
    }

    Peer peer_;
    SSL_CTX* context_;
    SSL* ssl_;
    BIO* received_;
    BIO* written_;
    qsizetype taken_ = 0;
};

/// The connections that the server holds: the sockets of this process on the server's port but the one that listens.
int HeldConnections(quint16 port)
{
    int held = 0;
    DIR* descriptors = opendir("/proc/self/fd");
    while (const dirent* entry = readdir(descriptors)) {
        if (entry->d_name[0] == '.')
            continue;
        const int descriptor = atoi(entry->d_name);
        sockaddr_in address{};
        socklen_t addressSize = sizeof address;
        int listening = 0;
        socklen_t listeningSize = sizeof listening;
        held += getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
                address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
                getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &listeningSize) == 0 && !listening;
    }
    closedir(descriptors);
    return held;
}

/// Asks for the version on a connection of its own, as a game that has just started does; gives the status line.
QByteArray AskForTheVersion(quint16 port)
{
    QSslSocket socket;
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted("localhost", port);
    socket.write("GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    QByteArray received;
    (void)QTest::qWaitFor(
        [&] {
            received += socket.readAll();
            return received.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
        },
        30'000);
    return received.left(received.indexOf("\r\n"));
}

class HandshakeLimits : public ServerFixture {};

// A client's hello fills its records, and the largest hellos of today's clients need a few. One cut into more or
// smaller pieces makes the server read record after record, and is refused as soon as that shows: before it is whole.
TEST_F(HandshakeLimits, AHelloInMoreOrSmallerRecordsThanAClientSendsIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Restart({.HandshakeTime = 10min}));
    const QByteArray hello = ClientHello();
    const QByteArray large = Padded(hello, 40'000);
    struct Form {
        const char* Name;
        QByteArray Message;
        qsizetype Piece;
        bool Answered;
    };
    for (const auto& [name, message, piece, answered] : {
             Form{"in one record", hello, hello.size(), true},
             {"large, in full records", large, 16'384, true},
             {"in records of a byte", hello, 1, false},
             {"in records of 64 bytes", hello, 64, false},
             {"large, in records of 4 KiB", large, 4096, false},
         }) {
        Peer peer(server->Port());
        peer.Send(InRecords(answered ? message : message.chopped(1), piece));
        if (answered) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return peer.Received().size() >= 6 || peer.Closed(); }, 30'000));
            EXPECT_TRUE(IsServerHello(peer.Received())) << name;
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return peer.Closed(); }, 30'000)) << name;
            EXPECT_EQ(peer.Received().toHex().toStdString(), "") << name;
        }
    }

    // A client says once that it changes to encrypted records; one that says it again and again is refused too.
    Peer peer(server->Port());
    peer.Send(InRecords(hello, hello.size()) + QByteArray("\x14\x03\x03\x00\x01\x01", 6).repeated(20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.Closed(); }, 30'000));
    EXPECT_TRUE(IsServerHello(peer.Received()));

    EXPECT_EQ(AskForTheVersion(server->Port()), "HTTP/1.1 200 OK");
}

// The server reads what has arrived of a handshake in one piece, and requests that came with its end are among it.
TEST_F(HandshakeLimits, AnswersRequestsThatCameWithTheEndOfTheHandshake)
{
    const QByteArray check = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n";
    for (const qsizetype filler : {0, 10'000, 40'000}) {
        MemoryClient client(server->Port());
        ASSERT_TRUE(client.Handshake());
        client.Send(check + "X-Filler: " + QByteArray(filler, 'x') + "\r\n\r\n" + check + "\r\n");
        EXPECT_EQ(client.Answer([](const QByteArray& answer) { return answer.count("HTTP/1.1 200") == 2; })
                      .count("HTTP/1.1 200"),
                  2)
            << filler;
    }
}

// When the places for handshakes are full, a new connection takes the place of the one that has gone longest without a
// step once it has stalled: one that says nothing, stops halfway through its hello or trickles it, or never answers the
// server's.
TEST_F(HandshakeLimits, AStalledHandshakeGivesWayToAGameWhenThePlacesAreFull)
{
    constexpr int Places = 10;
    ASSERT_NO_FATAL_FAILURE(Restart({.MaxHandshakes = Places, .HandshakeTime = 10min}));
    const QByteArray hello = InRecords(ClientHello(), 16'384);
    struct Form {
        const char* Name;
        QByteArray Sent;
        /// Sent a byte at a time meanwhile.
        QByteArray Trickled;
    };
    for (const auto& [name, sent, trickled] : {Form{"says nothing", {}, {}},
                                               {"half a hello", hello.left(hello.size() / 2), {}},
                                               {"trickles a hello", {}, hello},
                                               {"a whole hello", hello, {}}}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return HeldConnections(server->Port()) == 0; })) << name;
        std::vector<std::unique_ptr<Peer>> stalled;
        for (int i = 0; i < Places; ++i) {
            stalled.push_back(std::make_unique<Peer>(server->Port()));
            stalled.back()->Send(sent);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return HeldConnections(server->Port()) == Places; })) << name;
        qsizetype trickledBytes = 0;
        QTimer trickling;
        trickling.callOnTimeout([&] {
            for (const auto& peer : stalled) {
                if (trickledBytes < trickled.size() && !peer->Closed())
                    peer->Send(trickled.mid(trickledBytes, 1));
            }
            ++trickledBytes;
        });
        trickling.start(20);
        EXPECT_EQ(AskForTheVersion(server->Port()), "HTTP/1.1 200 OK") << name;
        EXPECT_EQ(std::ranges::count_if(stalled, [](const auto& peer) { return peer->Closed(); }), 1) << name;
    }
}

// However many connections arrive at once, the server opens no more than its files allow but those that it keeps for
// the store and its own files, and a game that comes meanwhile is answered.
TEST_F(HandshakeLimits, ConnectionsThatArriveAtOnceLeaveTheKeptDescriptorsFree)
{
    constexpr int Files = 128;
    constexpr int Room = Files - HttpsListener::KeptDescriptors;
    ASSERT_NO_FATAL_FAILURE(Restart({.HandshakeTime = 10min, .MaxFiles = Files}));
    const QByteArray halfHello = InRecords(ClientHello(), 16'384).left(100);
    // The server runs on this thread, so they all wait in the system's queue until it looks.
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < 3 * Room; ++i) {
        peers.push_back(std::make_unique<Peer>(server->Port()));
        peers.back()->Send(halfHello);
    }
    int most = 0;
    QTimer counting;
    counting.callOnTimeout([&] { most = std::max(most, HeldConnections(server->Port())); });
    counting.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return most >= Room; }));
    EXPECT_EQ(AskForTheVersion(server->Port()), "HTTP/1.1 200 OK");
    EXPECT_LE(most, Room);
}

} // namespace
} // namespace corvana::server
