#include "Attacks.h"

#include "Crowds.h"
#include "Network.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <iostream>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::serverbench {

namespace {

using namespace asio::experimental::awaitable_operators;
namespace http = beast::http;
using std::chrono::milliseconds;
using ChatStream = SocketStream;

Awaitable<void> Pause(milliseconds wait)
{
    asio::steady_timer timer(co_await asio::this_coro::executor);
    timer.expires_after(wait);
    co_await timer.async_wait(use_awaitable);
}

/// A request as a game writes it, kept alive.
std::string RequestText(const Call& call)
{
    std::string text = call.Method.toStdString() + " " + call.Path.toStdString() + " HTTP/1.1\r\nHost: localhost\r\n";
    if (call.Method == "POST")
        text += "Content-Type: " + call.ContentType.toStdString() +
                "\r\nContent-Length: " + std::to_string(call.Form.size()) + "\r\n";
    return text + "\r\n" + call.Form.toStdString();
}

std::string Repeated(const std::string& text, int count)
{
    std::string all;
    all.reserve(text.size() * std::size_t(count));
    for (int time = 0; time < count; ++time)
        all += text;
    return all;
}

Awaitable<void> ReadAnswers(Connection& connection, int count, std::atomic<int>& answers)
{
    for (int answer = 0; answer < count; ++answer) {
        http::response_parser<http::string_body> parser;
        parser.body_limit(std::uint64_t(64) << 20);
        co_await http::async_read(connection.stream, connection.buffer, parser, use_awaitable);
        ++answers;
    }
}

Awaitable<void> Write(Connection& connection, const std::string& bytes)
{
    co_await asio::async_write(connection.stream, asio::buffer(bytes), use_awaitable);
}

Awaitable<void> Upgrade(Connection& connection, const std::string& path)
{
    const std::string upgrade = "GET " + path +
                                " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Key: Q29ydmFuYSBwaW5ncyEhIQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    co_await asio::async_write(connection.stream, asio::buffer(upgrade), use_awaitable);
    http::response_parser<http::empty_body> answer;
    co_await http::async_read_header(connection.stream, connection.buffer, answer, use_awaitable);
    if (answer.get().result() != http::status::switching_protocols)
        throw std::runtime_error("The server refused a socket with " + std::to_string(answer.get().result_int()) + ".");
}

Awaitable<void> Say(Network& network, std::vector<std::string> frames, int echoes)
{
    ChatStream socket(co_await asio::this_coro::executor, network.Tls());
    co_await OpenSocket(network, socket, "/ws/", CallLimit);
    socket.text(true);
    for (const std::string& frame : frames)
        co_await socket.async_write(asio::buffer(frame), use_awaitable);
    beast::flat_buffer heard;
    for (int echo = 0; echo < echoes; ++echo) {
        co_await socket.async_read(heard, use_awaitable);
        heard.clear();
    }
}

Awaitable<qsizetype> AskForBytes(Network& network, Call call)
{
    const std::unique_ptr<Connection> connection = co_await Open(network);
    connection->Tcp().expires_after(CallLimit);
    co_await Write(*connection, RequestText(call));
    http::response<http::string_body> answer;
    co_await http::async_read(connection->stream, connection->buffer, answer, use_awaitable);
    co_return qsizetype(answer.body().size());
}

/// Masked pings of the largest payload that a control frame may carry.
std::string Pings(int count)
{
    std::string ping = "\x89\xfd";
    const char mask[4] = {0x1b, 0x2d, 0x3f, 0x41};
    ping.append(mask, 4);
    for (int i = 0; i < 125; ++i)
        ping += char(('p' + i % 7) ^ mask[i % 4]);
    return Repeated(ping, count);
}

/// The client hello of a game, its handshake message cut into records of one byte each.
std::string TinyRecords()
{
    const std::string hello = ClientHello(true);
    std::string records;
    for (std::size_t at = 5; at < hello.size(); ++at)
        records += std::string("\x16\x03\x01\x00\x01", 5) + hello[at];
    return records;
}

bool HasEnded(int descriptor)
{
    pollfd watched{.fd = descriptor, .events = POLLRDHUP, .revents = 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

} // namespace

struct Attack::Clients {
    explicit Clients(const Address& address) : address(address), network(std::make_unique<Network>(address, 6)) {}

    Address address;
    std::atomic<bool> stop = false;
    std::atomic<int> counted = 0;
    std::atomic<int> unopened = 0;
    /// Whether the server has grown so far that the clients stop writing, and when it did.
    std::atomic<bool> full = false;
    const Clock::time_point start = Clock::now();
    double fullAfterMs = 0;
    double ceilingMb = 0;
    /// The descriptors of sockets that never read, so that the end can see whether the server has closed them.
    std::mutex mutex;
    std::vector<int> unread;
    std::vector<std::thread> threads;
    /// Last, so that its clients go before what they use.
    std::unique_ptr<Network> network;

    Awaitable<void> UntilStopped()
    {
        while (!stop)
            co_await Pause(milliseconds(100));
    }

    /// Until the attack stops, or the server has grown too far.
    Awaitable<void> WriteUntilFull(Connection& connection, const std::string& bytes)
    {
        while (!stop && !full)
            co_await Write(connection, bytes);
        co_await UntilStopped();
    }

    Awaitable<void> HoldUnread(std::string requests)
    {
        const std::unique_ptr<Connection> connection = co_await Open(*network);
        connection->Tcp().expires_never();
        co_await Write(*connection, requests);
        co_await UntilStopped();
    }

    Awaitable<void> Pipeline(std::string requests, int count)
    {
        while (!stop) {
            try {
                const std::unique_ptr<Connection> connection = co_await Open(*network);
                connection->Tcp().expires_never();
                while (!stop)
                    co_await (Write(*connection, requests) && ReadAnswers(*connection, count, counted));
            } catch (const std::exception&) {
                // Let go: the next round opens again.
            }
            co_await Pause(milliseconds(100));
        }
    }

    Awaitable<void> ReadUntilStopped(Connection& connection)
    {
        while (!stop)
            co_await ReadAnswers(connection, 1, counted);
    }

    Awaitable<void> KeepPipelining(std::string requests)
    {
        const std::unique_ptr<Connection> connection = co_await Open(*network);
        connection->Tcp().expires_never();
        co_await (WriteUntilFull(*connection, requests) && ReadUntilStopped(*connection));
    }

    Awaitable<void> PingUnread(std::string pings)
    {
        std::unique_ptr<Connection> connection;
        try {
            connection = co_await Open(*network);
            co_await Upgrade(*connection, "/ws/");
        } catch (const std::exception&) {
            ++unopened;
            co_return;
        }
        connection->Tcp().expires_never();
        const int descriptor = connection->Tcp().socket().native_handle();
        {
            const std::scoped_lock lock(mutex);
            unread.push_back(descriptor);
        }
        try {
            co_await WriteUntilFull(*connection, pings);
        } catch (const std::exception&) {
            // The server has closed the socket, or the attack has stopped.
        }
        const std::scoped_lock lock(mutex);
        std::erase(unread, descriptor);
        if (!stop)
            ++counted;
    }

    Awaitable<void> ReadUpdates(std::shared_ptr<ChatStream> socket, std::shared_ptr<bool> gone)
    {
        beast::flat_buffer frames;
        try {
            for (;;) {
                co_await socket->async_read(frames, use_awaitable);
                frames.clear();
            }
        } catch (const std::exception&) {
            if (!stop)
                ++counted;
        }
        *gone = true;
    }

    Awaitable<void> Hit(std::string frame, milliseconds every, milliseconds delay)
    {
        co_await Pause(delay);
        const auto socket = std::make_shared<ChatStream>(co_await asio::this_coro::executor, network->Tls());
        try {
            co_await OpenSocket(*network, *socket, "/ev/", OpenLimit);
        } catch (const std::exception&) {
            ++unopened;
            co_return;
        }
        beast::get_lowest_layer(*socket).expires_never();
        socket->text(true);
        const auto gone = std::make_shared<bool>(false);
        asio::co_spawn(co_await asio::this_coro::executor, ReadUpdates(socket, gone), asio::detached);
        asio::steady_timer pace(co_await asio::this_coro::executor);
        for (Clock::time_point next = Clock::now(); !stop && !*gone;) {
            co_await socket->async_write(asio::buffer(frame), use_awaitable);
            next += every;
            pace.expires_at(next);
            co_await pace.async_wait(use_awaitable);
        }
    }

    void SendTinyRecords(const std::string& records)
    {
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(address.Port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A full queue of new connections drops what arrives, and a client would then wait for minutes.
        const timeval wait{.tv_sec = 1, .tv_usec = 0};
        const linger reset{.l_onoff = 1, .l_linger = 0};
        while (!stop) {
            const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
            setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
            const bool made = connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
                              send(descriptor, records.data(), records.size(), MSG_NOSIGNAL) == ssize_t(records.size());
            setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            close(descriptor);
            if (made)
                ++counted;
            else
                std::this_thread::sleep_for(milliseconds(10));
        }
    }
};

Attack::Attack(const Address& address) : clients_(std::make_unique<Clients>(address)) {}

Attack::~Attack()
{
    Stop();
}

void Attack::Unread(const Call& call, int count)
{
    asio::co_spawn(asio::make_strand(clients_->network->Context()),
                   clients_->HoldUnread(Repeated(RequestText(call), count)), asio::detached);
}

void Attack::Pipelined(const Call& call, int count, int connections)
{
    for (int connection = 0; connection < connections; ++connection)
        asio::co_spawn(asio::make_strand(clients_->network->Context()),
                       clients_->Pipeline(Repeated(RequestText(call), count), count), asio::detached);
}

void Attack::KeepPipelining(const Call& call, int batch)
{
    asio::co_spawn(asio::make_strand(clients_->network->Context()),
                   clients_->KeepPipelining(Repeated(RequestText(call), batch)), asio::detached);
}

void Attack::TinyRecordHellos(int threads)
{
    const std::string records = TinyRecords();
    for (int thread = 0; thread < threads; ++thread)
        clients_->threads.emplace_back([this, records] { clients_->SendTinyRecords(records); });
}

void Attack::UnreadPings(int sockets)
{
    for (int socket = 0; socket < sockets; ++socket)
        asio::co_spawn(asio::make_strand(clients_->network->Context()), clients_->PingUnread(Pings(500)),
                       asio::detached);
}

void Attack::BossHits(int sockets, milliseconds every)
{
    for (int socket = 0; socket < sockets; ++socket) {
        const QString player = QString("BOSS%1").arg(socket, 12, 10, QChar('0'));
        const std::string frame = R"({"type":2,"userID":")" + player.toStdString() + R"(","damage":10})";
        // Let in over a second, since the server's queue of new connections is short.
        asio::co_spawn(asio::make_strand(clients_->network->Context()),
                       clients_->Hit(frame, every, milliseconds(1000) * socket / sockets), asio::detached);
    }
}

void Attack::StopWritingAbove(const ServerProcess& server, double megabytes)
{
    clients_->ceilingMb = megabytes;
    clients_->threads.emplace_back([this, &server, megabytes] {
        Clients& clients = *clients_;
        while (!clients.stop && !clients.full) {
            if (server.MemoryMb("VmRSS:") > megabytes) {
                clients.fullAfterMs = MsSince(clients.start);
                clients.full = true;
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
    });
}

int Attack::Stop()
{
    {
        // Under the lock, so that a socket that the server closes now is counted once.
        const std::scoped_lock lock(clients_->mutex);
        clients_->stop = true;
        for (const int descriptor : clients_->unread)
            clients_->counted += HasEnded(descriptor);
        clients_->unread.clear();
    }
    for (std::thread& thread : clients_->threads)
        thread.join();
    clients_->threads.clear();
    clients_->network.reset();
    if (clients_->full.exchange(false))
        std::cerr << "The server held more than " << clients_->ceilingMb << " MB after " << clients_->fullAfterMs / 1000
                  << " s, and the clients stopped writing." << std::endl;
    return clients_->counted;
}

int Attack::Unopened() const
{
    return clients_->unopened;
}

void SayInChat(const Address& address, int count, int letters)
{
    const QString player = "CHAT000000000001";
    // Letters of two bytes each, as a Polish player writes them, with a blank now and then.
    const QString alphabet = QString::fromUtf8("ąćęłńóśźż");
    QString text;
    for (int letter = 0; letter < letters; ++letter)
        text += letter % 8 == 7 ? QChar(' ') : alphabet[letter % alphabet.size()];
    const QJsonObject card{{"userID", player}, {"userName", "Chatterbox"}, {"gender", 0}, {"flag", 0}, {"image", 0},
                           {"level", 0}};
    std::vector<std::string> frames{R"({"type":"register","userID":")" + player.toStdString() + R"("})"};
    for (int said = 0; said < count; ++said) {
        const QJsonObject item{{"type", 0}, {"msgType", 0}, {"message", text}, {"createTime", 0}, {"user", card}};
        frames.push_back(QJsonDocument(item).toJson(QJsonDocument::Compact).toStdString());
    }
    Network network(address);
    std::future<void> said = network.Spawn(Say(network, std::move(frames), count));
    if (!Waited(said, Clock::now() + CallLimit + Seconds(1)))
        throw std::runtime_error("The chat did not take the texts in time.");
    said.get();
}

qsizetype AnswerBytes(const Address& address, const Call& call)
{
    Network network(address);
    std::future<qsizetype> bytes = network.Spawn(AskForBytes(network, call));
    try {
        return Waited(bytes, Clock::now() + CallLimit + Seconds(1)) ? bytes.get() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace corvana::serverbench
