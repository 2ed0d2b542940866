#pragma once

#include "Wire.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <future>
#include <memory>
#include <thread>

/// What the bench's clients share: the threads that drive them, and the steps of a game's connection.
namespace corvana::serverbench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using asio::use_awaitable;
template <class T>
using Awaitable = asio::awaitable<T>;

constexpr Seconds OpenLimit{10};
constexpr Seconds CallLimit{30};

inline double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double Ms(Seconds limit)
{
    return std::chrono::duration<double, std::milli>(limit).count();
}

template <class T>
bool Waited(std::future<T>& future, Clock::time_point deadline)
{
    return future.wait_until(deadline) == std::future_status::ready;
}

/// A few threads for all connections, each connection on a strand of its own.
class Network {
public:
    explicit Network(const Address& address, int threads = 4)
        : tls_(ssl::context::tls_client), endpoint_(asio::ip::address_v4::loopback(), address.Port)
    {
        tls_.load_verify_file(address.Certificate.toStdString());
        tls_.set_verify_mode(ssl::verify_peer);
        for (int thread = 0; thread < threads; ++thread)
            threads_.emplace_back([this] { context_.run(); });
    }

    ~Network()
    {
        context_.stop();
        for (std::thread& thread : threads_)
            thread.join();
    }

    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    template <class T>
    std::future<T> Spawn(Awaitable<T> task)
    {
        return SpawnOn(asio::make_strand(context_), std::move(task));
    }

    template <class T>
    std::future<T> SpawnOn(const asio::any_io_executor& strand, Awaitable<T> task)
    {
        return asio::co_spawn(strand, std::move(task), asio::use_future);
    }

    ssl::context& Tls() { return tls_; }
    asio::io_context& Context() { return context_; }
    const tcp::endpoint& Endpoint() const { return endpoint_; }

private:
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(context_);
    ssl::context tls_;
    tcp::endpoint endpoint_;
    std::vector<std::thread> threads_;
};

struct Connection {
    Connection(const asio::any_io_executor& executor, ssl::context& tls) : stream(executor, tls) {}

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    beast::ssl_stream<beast::tcp_stream> stream;
    beast::flat_buffer buffer;
    bool closed = false;
};

/// A WebSocket over TLS, as the game's chat and event sockets are.
using SocketStream = beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/// Lets the stream's handshake take only the server's certificate for localhost.
void TrustLocalhost(beast::ssl_stream<beast::tcp_stream>& stream);
/// A TLS connection that trusts the server's certificate for localhost.
Awaitable<std::unique_ptr<Connection>> Open(Network& network, Seconds limit = OpenLimit);
/// Opens `socket` on `path` (`/ws/` or `/ev/`) within `limit`, and leaves its limit set for the caller.
Awaitable<void> OpenSocket(Network& network, SocketStream& socket, const char* path, Seconds limit);
/// The answer's status.
Awaitable<unsigned> Ask(Connection& connection, const Call& call, Seconds limit = CallLimit);
/// The limit counts from the start of the connection.
Awaitable<unsigned> OpenAndAsk(Network& network, Call call, Seconds limit);
/// 0 when there is no answer.
Awaitable<unsigned> OpenAndAskOnce(Network& network, Call call, Seconds limit = CallLimit);

} // namespace corvana::serverbench
