#include "Network.h"

#include <boost/beast/http.hpp>

namespace corvana::serverbench {

namespace http = beast::http;

void TrustLocalhost(beast::ssl_stream<beast::tcp_stream>& stream)
{
    SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
    stream.set_verify_callback(ssl::host_name_verification("localhost"));
}

Awaitable<std::unique_ptr<Connection>> Open(Network& network, Seconds limit)
{
    auto connection = std::make_unique<Connection>(co_await asio::this_coro::executor, network.Tls());
    TrustLocalhost(connection->stream);
    connection->Tcp().expires_after(limit);
    co_await connection->Tcp().async_connect(network.Endpoint(), use_awaitable);
    connection->Tcp().socket().set_option(tcp::no_delay(true));
    co_await connection->stream.async_handshake(ssl::stream_base::client, use_awaitable);
    co_return connection;
}

Awaitable<void> OpenSocket(Network& network, SocketStream& socket, const char* path, Seconds limit)
{
    TrustLocalhost(socket.next_layer());
    beast::tcp_stream& tcp = beast::get_lowest_layer(socket);
    tcp.expires_after(limit);
    co_await tcp.async_connect(network.Endpoint(), use_awaitable);
    co_await socket.next_layer().async_handshake(ssl::stream_base::client, use_awaitable);
    co_await socket.async_handshake("localhost", path, use_awaitable);
}

Awaitable<unsigned> Ask(Connection& connection, const Call& call, Seconds limit)
{
    const http::verb method = call.Method == "POST" ? http::verb::post : http::verb::get;
    http::request<http::string_body> request(method, call.Path.toStdString(), 11);
    request.set(http::field::host, "localhost");
    if (method == http::verb::post) {
        request.set(http::field::content_type, call.ContentType.toStdString());
        request.body() = call.Form.toStdString();
    }
    request.keep_alive(true);
    request.prepare_payload();

    connection.Tcp().expires_after(limit);
    co_await http::async_write(connection.stream, request, use_awaitable);
    http::response<http::string_body> response;
    co_await http::async_read(connection.stream, connection.buffer, response, use_awaitable);
    connection.closed = !response.keep_alive();
    co_return response.result_int();
}

Awaitable<unsigned> OpenAndAsk(Network& network, Call call, Seconds limit)
{
    const std::unique_ptr<Connection> connection = co_await Open(network, limit);
    co_return co_await Ask(*connection, call, limit);
}

Awaitable<unsigned> OpenAndAskOnce(Network& network, Call call, Seconds limit)
{
    try {
        co_return co_await OpenAndAsk(network, std::move(call), limit);
    } catch (const std::exception&) {
        co_return 0;
    }
}

} // namespace corvana::serverbench
