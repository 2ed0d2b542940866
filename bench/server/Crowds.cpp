#include "Crowds.h"

#include "Network.h"

#include <boost/asio/detached.hpp>

#include <atomic>
#include <iostream>
#include <mutex>
#include <numeric>

#include <openssl/ssl.h>

namespace corvana::serverbench {

namespace {

using std::chrono::milliseconds;

Awaitable<void> Pause(milliseconds wait)
{
    asio::steady_timer timer(co_await asio::this_coro::executor);
    timer.expires_after(wait);
    co_await timer.async_wait(use_awaitable);
}

/// A connection that trickles its request, and hears when the server answers or lets it go.
struct Trickle {
    explicit Trickle(std::unique_ptr<Connection> opened)
        : connection(std::move(opened)), pace(connection->stream.get_executor())
    {
    }

    std::unique_ptr<Connection> connection;
    asio::steady_timer pace;
    bool over = false;
};

Awaitable<void> WaitForAnswer(std::shared_ptr<Trickle> trickle)
{
    try {
        char received[512];
        co_await trickle->connection->stream.async_read_some(asio::buffer(received), use_awaitable);
    } catch (const std::exception&) {
        // Let go.
    }
    trickle->over = true;
    trickle->pace.cancel();
}

/// Nothing waits longer than the crowd lasts: the network's end drops what still waits.
Awaitable<void> Send(Network& network, const Crowd& crowd, const std::string& request)
{
    std::unique_ptr<Connection> connection = co_await Open(network);
    connection->Tcp().expires_never();
    if (crowd.AtOnce)
        co_await asio::async_write(connection->stream, asio::buffer(request.data(), std::size_t(crowd.AtOnce)),
                                   use_awaitable);
    if (crowd.Every.count() == 0) {
        char received[512];
        co_await connection->stream.async_read_some(asio::buffer(received), use_awaitable);
        co_return;
    }
    const auto trickle = std::make_shared<Trickle>(std::move(connection));
    asio::co_spawn(trickle->pace.get_executor(), WaitForAnswer(trickle), asio::detached);
    try {
        for (std::size_t sent = std::size_t(crowd.AtOnce); sent < request.size() && !trickle->over; ++sent) {
            trickle->pace.expires_after(crowd.Every);
            co_await trickle->pace.async_wait(use_awaitable);
            co_await asio::async_write(trickle->connection->stream, asio::buffer(request.data() + sent, 1),
                                       use_awaitable);
        }
        while (!trickle->over) {
            trickle->pace.expires_after(Seconds(1));
            co_await trickle->pace.async_wait(use_awaitable);
        }
    } catch (const std::exception&) {
        // Answered or let go.
    }
    boost::system::error_code ignored;
    trickle->connection->Tcp().socket().close(ignored);
}

/// The same straight over TCP, without TLS: only the bytes that are sent at once.
Awaitable<void> SendRaw(Network& network, const Crowd& crowd, const std::string& request)
{
    beast::tcp_stream stream(co_await asio::this_coro::executor);
    stream.expires_after(OpenLimit);
    co_await stream.async_connect(network.Endpoint(), use_awaitable);
    stream.expires_never();
    co_await asio::async_write(stream, asio::buffer(request.data(), std::size_t(crowd.AtOnce)), use_awaitable);
    char received[512];
    co_await stream.async_read_some(asio::buffer(received), use_awaitable);
}

Awaitable<void> Chat(Network& network, const std::string& frame)
{
    SocketStream socket(co_await asio::this_coro::executor, network.Tls());
    co_await OpenSocket(network, socket, "/ws/", OpenLimit);
    beast::tcp_stream& tcp = beast::get_lowest_layer(socket);
    co_await socket.async_write(asio::buffer(frame), use_awaitable);
    tcp.expires_after(Seconds(2));
    try {
        co_await socket.next_layer().async_shutdown(use_awaitable);
    } catch (const std::exception&) {
        // The server need not say goodbye.
    }
    tcp.close();
}

Awaitable<void> Crowding(Network& network, const Crowd& crowd, const std::string& request, milliseconds delay,
                         const std::atomic<bool>& stop, std::atomic<int>& reopened)
{
    co_await Pause(delay);
    while (!stop) {
        const Clock::time_point start = Clock::now();
        try {
            if (crowd.Chat)
                co_await Chat(network, request);
            else if (crowd.Raw)
                co_await SendRaw(network, crowd, request);
            else
                co_await Send(network, crowd, request);
        } catch (const std::exception&) {
            // Let go, or not let in: the next round opens again.
        }
        ++reopened;
        // A server that is gone refuses at once, and the bench would then keep itself busy instead of it.
        if (Clock::now() - start < milliseconds(100))
            co_await Pause(milliseconds(100));
    }
}

struct Timed {
    unsigned status = 0;
    double ms = 0;
};

Awaitable<Timed> TimedCall(Network& network, Call call, Seconds limit)
{
    const Clock::time_point start = Clock::now();
    const unsigned status = co_await OpenAndAskOnce(network, std::move(call), limit);
    co_return Timed{status, status ? MsSince(start) : Ms(limit)};
}

void Count(Beside& beside, std::future<Timed>& call, Clock::time_point deadline, Seconds limit)
{
    const Timed timed = Waited(call, deadline) ? call.get() : Timed{0, Ms(limit)};
    beside.Ms.push_back(timed.ms);
    beside.Statuses.push_back(timed.status);
    if (timed.status != 200) {
        ++beside.Failed;
        ++beside.FailedWith[timed.status];
    }
}

Awaitable<bool> Cut(Network& network, const std::string& hello, bool reset)
{
    beast::tcp_stream stream(co_await asio::this_coro::executor);
    stream.expires_after(OpenLimit);
    co_await stream.async_connect(network.Endpoint(), use_awaitable);
    co_await asio::async_write(stream, asio::buffer(hello), use_awaitable);
    if (reset)
        stream.socket().set_option(asio::socket_base::linger(true, 0));
    stream.socket().close();
    co_return true;
}

struct FirstAnswer {
    std::mutex mutex;
    std::promise<double> ms;
    bool given = false;
};

Awaitable<void> TryAnswer(Network& network, Call call, Seconds limit, Clock::time_point start,
                          std::shared_ptr<FirstAnswer> first)
{
    const unsigned status = co_await OpenAndAskOnce(network, std::move(call), limit);
    const std::scoped_lock lock(first->mutex);
    if (status == 200 && !first->given) {
        first->given = true;
        first->ms.set_value(MsSince(start));
    }
}

} // namespace

std::string ClientHello(bool padded)
{
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL* tls = SSL_new(context);
    if (padded)
        SSL_set_options(tls, SSL_OP_TLSEXT_PADDING);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, in, out);
    SSL_set_tlsext_host_name(tls, "localhost");
    SSL_connect(tls);
    std::string hello(std::size_t(BIO_pending(out)), '\0');
    BIO_read(out, hello.data(), int(hello.size()));
    SSL_free(tls);
    SSL_CTX_free(context);
    return hello;
}

Besides ErrandsBesideCrowds(const Address& address, const std::vector<Crowd>& crowds,
                            const std::vector<Errand>& errands, Seconds duration)
{
    // The clients use these until the network has stopped.
    std::atomic<bool> stop = false;
    std::atomic<int> reopened = 0;
    std::vector<std::string> requests;
    int clients = 0;
    for (const Crowd& crowd : crowds) {
        requests.push_back(crowd.Request.toStdString());
        clients += crowd.Count;
    }
    Network network(address);
    // The errands have threads of their own, so that they wait for the server, never for the crowds' clients.
    Network errandNetwork(address, 2);

    // Let in over a few seconds, since the server's queue of new connections is short.
    const milliseconds ramp(std::min(3000, clients * 2));
    int started = 0;
    for (std::size_t crowd = 0; crowd < crowds.size(); ++crowd) {
        for (int client = 0; client < crowds[crowd].Count; ++client, ++started) {
            const milliseconds delay = ramp * started / std::max(clients, 1);
            asio::co_spawn(asio::make_strand(network.Context()),
                           Crowding(network, crowds[crowd], requests[crowd], delay, stop, reopened), asio::detached);
        }
    }
    std::this_thread::sleep_for(ramp);

    struct Made {
        std::size_t errand;
        Clock::time_point deadline;
        std::future<Timed> call;
    };
    std::vector<Made> made;
    // In steps that every errand's period is a whole number of.
    milliseconds step = duration;
    for (const Errand& errand : errands)
        step = milliseconds(std::gcd(step.count(), errand.Every.count()));
    const Clock::time_point start = Clock::now();
    for (milliseconds at = step; at <= duration; at += step) {
        std::this_thread::sleep_until(start + at);
        for (std::size_t errand = 0; errand < errands.size(); ++errand) {
            const Errand& what = errands[errand];
            if (at.count() % what.Every.count() == 0)
                made.push_back({errand, Clock::now() + what.Limit + Seconds(1),
                                errandNetwork.Spawn(TimedCall(errandNetwork, what.What, what.Limit))});
        }
    }
    Besides besides;
    besides.Errands.resize(errands.size());
    for (Made& call : made)
        Count(besides.Errands[call.errand], call.call, call.deadline, errands[call.errand].Limit);
    besides.Reopened = reopened;
    stop = true;
    return besides;
}

int CutHandshakes(const Address& address, int count, bool reset)
{
    const std::string hello = ClientHello();
    Network network(address);
    std::vector<std::future<bool>> cuts;
    for (int cut = 0; cut < count; ++cut)
        cuts.push_back(network.Spawn(Cut(network, hello, reset)));
    const Clock::time_point deadline = Clock::now() + OpenLimit + Seconds(5);
    int sent = 0;
    for (std::future<bool>& cut : cuts) {
        try {
            sent += Waited(cut, deadline) && cut.get();
        } catch (const std::exception&) {
            // Not let in.
        }
    }
    return sent;
}

double FirstAnswerMs(const Address& address, const Call& call, Seconds limit)
{
    Network network(address);
    const auto first = std::make_shared<FirstAnswer>();
    std::future<double> ms = first->ms.get_future();
    const Clock::time_point start = Clock::now();
    for (Seconds tried{0}; tried < limit; ++tried) {
        asio::co_spawn(asio::make_strand(network.Context()), TryAnswer(network, call, limit - tried, start, first),
                       asio::detached);
        if (Waited(ms, start + tried + Seconds(1)))
            return ms.get();
    }
    return Ms(limit);
}

Beside TimeOnNewConnections(const Address& address, const Call& call, int count, Seconds limit)
{
    Network network(address);
    Beside beside;
    for (int made = 0; made < count; ++made) {
        std::future<Timed> timed = network.Spawn(TimedCall(network, call, limit));
        Count(beside, timed, Clock::now() + limit + Seconds(1), limit);
    }
    return beside;
}

} // namespace corvana::serverbench
