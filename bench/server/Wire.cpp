#include "Network.h"

#include <boost/asio/detached.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <iostream>

namespace corvana::serverbench {

namespace {

namespace http = beast::http;

Awaitable<std::vector<tcp::socket>> OpenSilent(Network& network, int count)
{
    std::vector<tcp::socket> sockets;
    for (int opened = 0; opened < count; ++opened) {
        beast::tcp_stream stream(co_await asio::this_coro::executor);
        stream.expires_after(OpenLimit);
        co_await stream.async_connect(network.Endpoint(), use_awaitable);
        sockets.push_back(stream.release_socket());
    }
    co_return sockets;
}

Awaitable<bool> SendChunkedBody(Network& network, std::string path, std::int64_t bytes)
{
    const std::unique_ptr<Connection> connection = co_await Open(network);
    const std::string head = "POST " + path +
                             " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/octet-stream\r\n"
                             "Transfer-Encoding: chunked\r\n\r\n";
    constexpr std::size_t chunkBytes = 65'536;
    const std::string chunk = "10000\r\n" + std::string(chunkBytes, 'x') + "\r\n";
    const std::string end = "0\r\n\r\n";
    try {
        connection->Tcp().expires_after(CallLimit);
        co_await asio::async_write(connection->stream, asio::buffer(head), use_awaitable);
        for (std::int64_t sent = 0; sent < bytes; sent += chunkBytes) {
            connection->Tcp().expires_after(CallLimit);
            co_await asio::async_write(connection->stream, asio::buffer(chunk), use_awaitable);
        }
        co_await asio::async_write(connection->stream, asio::buffer(end), use_awaitable);
    } catch (const boost::system::system_error&) {
        // A server that refuses early stops reading, and its answer may already be waiting.
    }
    connection->Tcp().expires_after(CallLimit);
    http::response<http::string_body> response;
    co_await http::async_read(connection->stream, connection->buffer, response, use_awaitable);
    co_return true;
}

/// Sends all of `request` but its last byte, and waits until the server answers or lets the connection go; then does
/// the same on a new connection, until `stop`.
Awaitable<void> HoldBody(Network& network, std::unique_ptr<Connection> connection, std::string request,
                         const std::atomic<bool>& stop, std::atomic<int>& reopened)
{
    while (!stop) {
        try {
            if (!connection)
                connection = co_await Open(network);
            connection->Tcp().expires_after(CallLimit);
            co_await asio::async_write(connection->stream, asio::buffer(request.data(), request.size() - 1),
                                       use_awaitable);
            connection->Tcp().expires_after(std::chrono::minutes(2));
            char received[512];
            co_await connection->stream.async_read_some(asio::buffer(received), use_awaitable);
        } catch (const std::exception&) {
            // Let go, or not let in: the next round opens again.
        }
        connection.reset();
        ++reopened;
    }
}

std::vector<std::unique_ptr<Connection>> OpenMany(Network& network, int count)
{
    std::vector<std::unique_ptr<Connection>> connections;
    // In groups, since the server's queue of new connections is short.
    while (std::ssize(connections) < count) {
        std::vector<std::future<std::unique_ptr<Connection>>> group;
        for (int i = 0; i < 25 && std::ssize(connections) + std::ssize(group) < count; ++i)
            group.push_back(network.Spawn(Open(network)));
        for (auto& opening : group) {
            try {
                connections.push_back(opening.get());
            } catch (const std::exception&) {
                connections.push_back(nullptr);
            }
        }
    }
    return connections;
}

struct ClientResult {
    std::vector<double> ms;
    int failed = 0;
};

Awaitable<ClientResult> Play(Network& network, std::unique_ptr<Connection> connection, Call call, int requests,
                             Clock::time_point deadline)
{
    ClientResult result;
    for (int request = 0; request < requests && Clock::now() < deadline; ++request) {
        const Clock::time_point start = Clock::now();
        try {
            if (!connection || connection->closed)
                connection = co_await Open(network);
            co_await Ask(*connection, call);
            result.ms.push_back(MsSince(start));
        } catch (const std::exception&) {
            ++result.failed;
            connection.reset();
        }
    }
    co_return result;
}

/// The first call is not counted.
Awaitable<std::vector<double>> TimeOnOneConnection(Network& network, std::vector<Call> calls)
{
    std::vector<double> ms;
    try {
        std::unique_ptr<Connection> connection = co_await Open(network);
        co_await Ask(*connection, calls.at(0));
        for (std::size_t call = 1; call < calls.size(); ++call) {
            const Clock::time_point start = Clock::now();
            if (connection->closed)
                connection = co_await Open(network);
            co_await Ask(*connection, calls[call]);
            ms.push_back(MsSince(start));
        }
    } catch (const std::exception& error) {
        std::cerr << "The server stopped answering: " << error.what() << std::endl;
    }
    co_return ms;
}

} // namespace

double StallMs(const Address& address, const Call& call, int silentCount, Seconds limit)
{
    Network network(address);
    std::vector<tcp::socket> silent = network.Spawn(OpenSilent(network, silentCount)).get();

    const Clock::time_point start = Clock::now();
    std::future<unsigned> answer = network.Spawn(OpenAndAsk(network, call, limit));
    const double limitMs = std::chrono::duration<double, std::milli>(limit).count();
    if (!Waited(answer, start + limit)) {
        std::cerr << "No answer within " << limit.count() << " s while " << silentCount << " connections were silent."
                  << std::endl;
        return limitMs;
    }
    try {
        answer.get();
        return MsSince(start);
    } catch (const std::exception& error) {
        std::cerr << "No answer while connections were silent, after " << MsSince(start) << " ms: " << error.what()
                  << std::endl;
        return limitMs;
    }
}

int SendChunkedBodies(const Address& address, const QByteArray& path, int count, std::int64_t bytes, Seconds limit)
{
    Network network(address);
    const Clock::time_point deadline = Clock::now() + limit;
    std::vector<std::future<bool>> bodies;
    for (int body = 0; body < count; ++body)
        bodies.push_back(network.Spawn(SendChunkedBody(network, path.toStdString(), bytes)));
    int answered = 0;
    for (std::future<bool>& body : bodies) {
        try {
            answered += Waited(body, deadline) && body.get();
        } catch (const std::exception& error) {
            std::cerr << "A body got no answer: " << error.what() << std::endl;
        }
    }
    return answered;
}

Beside CallsBesideHeldBodies(const Address& address, const QByteArray& path, int count, const std::vector<int>& lengths,
                             const Call& call, int calls, const std::function<void()>& opened,
                             const std::function<void()>& held)
{
    // The connections use these until the network has stopped.
    std::atomic<bool> stop = false;
    std::atomic<int> reopened = 0;
    Network network(address);
    std::vector<std::unique_ptr<Connection>> connections = OpenMany(network, count);
    opened();

    for (int i = 0; i < count; ++i) {
        const int length = lengths.at(std::size_t(i) % lengths.size());
        const std::string request = "POST " + path.toStdString() +
                                    " HTTP/1.1\r\nHost: localhost\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                    "Content-Length: " +
                                    std::to_string(length) + "\r\n\r\n" + std::string(std::size_t(length), 'x');
        const asio::any_io_executor strand =
            connections[i] ? connections[i]->stream.get_executor() : asio::make_strand(network.Context());
        asio::co_spawn(strand, HoldBody(network, std::move(connections[i]), request, stop, reopened), asio::detached);
    }

    Beside beside;
    for (int made = 0; made < calls; ++made) {
        std::this_thread::sleep_for(Seconds(1));
        const Clock::time_point start = Clock::now();
        std::future<unsigned> status = network.Spawn(OpenAndAskOnce(network, call));
        const bool answered = Waited(status, start + CallLimit + OpenLimit);
        const unsigned code = answered ? status.get() : 0;
        beside.Ms.push_back(answered && code ? MsSince(start)
                                             : std::chrono::duration<double, std::milli>(CallLimit).count());
        beside.Statuses.push_back(code);
        beside.Failed += code != 200;
    }
    held();
    beside.Reopened = reopened;
    stop = true;
    return beside;
}

Load MeasureLoad(const Address& address, const Call& call, int clients, int requestsEach, Seconds limit)
{
    Network network(address);
    const Clock::time_point deadline = Clock::now() + limit;
    std::vector<std::future<std::unique_ptr<Connection>>> opening;
    for (int client = 0; client < clients; ++client)
        opening.push_back(network.Spawn(Open(network)));
    std::vector<std::unique_ptr<Connection>> connections;
    for (auto& connection : opening) {
        try {
            connections.push_back(Waited(connection, deadline) ? connection.get() : nullptr);
        } catch (const std::exception&) {
            connections.push_back(nullptr);
        }
    }

    // Each client goes on on the strand of its connection, where the connection's time-outs run too.
    const Clock::time_point start = Clock::now();
    std::vector<std::future<ClientResult>> playing;
    for (std::unique_ptr<Connection>& connection : connections) {
        if (connection) {
            const asio::any_io_executor strand = connection->stream.get_executor();
            playing.push_back(
                network.SpawnOn(strand, Play(network, std::move(connection), call, requestsEach, deadline)));
        } else {
            playing.push_back(network.Spawn(Play(network, nullptr, call, requestsEach, deadline)));
        }
    }
    Load load;
    std::vector<double> ms;
    for (auto& client : playing) {
        if (!Waited(client, deadline + CallLimit + OpenLimit)) {
            load.Failed += requestsEach;
            continue;
        }
        ClientResult result = client.get();
        ms.insert(ms.end(), result.ms.begin(), result.ms.end());
        load.Failed += result.failed;
    }
    const double seconds = MsSince(start) / 1000;
    load.RequestsPerSecond = static_cast<double>(ms.size()) / seconds;
    if (!ms.empty()) {
        std::ranges::sort(ms);
        load.P99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
    return load;
}

std::vector<double> TimeCalls(const Address& address, const Call& call, int count, Seconds limit)
{
    return TimeCalls(address, std::vector<Call>(count + 1, call), limit);
}

std::vector<double> TimeCalls(const Address& address, const std::vector<Call>& calls, Seconds limit)
{
    Network network(address);
    std::future<std::vector<double>> times = network.Spawn(TimeOnOneConnection(network, calls));
    if (!Waited(times, Clock::now() + limit)) {
        std::cerr << "The calls did not end within " << limit.count() << " s." << std::endl;
        return {};
    }
    return times.get();
}

} // namespace corvana::serverbench
