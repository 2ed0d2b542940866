/*
 * Runs WebSocket connections over TCP or TLS on a network thread, while the public class stays on
 * the main thread. Calls cross over by asio::post, and reports come back as queued calls on the
 * shared state object. A Link carries one connection, and its Listener says which socket still
 * wants its reports, so a socket lets go by clearing the Owner there. Connect() makes a Link,
 * HandleOpen() marks the socket open, and only then does Send() accept text. Close() lets the Link
 * say goodbye on its own, whereas Drop() has it cut off at once.
 */
#include "platform/WebSocket.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <thread>

namespace corvana {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::system::error_code;

constexpr int ConnectTimeoutMs = 20'000;
constexpr auto CloseTimeout = std::chrono::seconds(5);
constexpr int AbnormalClosure = 1006;

/// The network thread, and the main thread's side of every socket: also where the network thread's reports arrive.
struct SocketsState : QObject {
    // Attempts whose result has not been delivered yet, which is a little later than when it was
    // decided.
    int Connecting = 0;
    Callback<QString, QString> OnSent;
    Callback<QString, QString> OnReceived;

    // These three depend on their order: the thread starts running Io as soon as it is
    // constructed, so Io and Work must exist by then. Without Work, run() would return as soon as
    // it had nothing to do.
    asio::io_context Io;
    asio::executor_work_guard<asio::io_context::executor_type> Work = asio::make_work_guard(Io);
    std::thread Thread{[this] { Io.run(); }};

    ~SocketsState() override
    {
        // stop() makes run() return without waiting for open connections. The join has to happen
        // before the members are destroyed, since the thread uses Io until then and a std::thread
        // that is still joinable ends the program.
        Work.reset();
        Io.stop();
        Thread.join();
    }
};

SocketsState& Sockets()
{
    return Platform::State<SocketsState>();
}

/// The other side has said goodbye, or has simply gone.
bool IsGone(const error_code& error)
{
    return error == websocket::error::closed || error == asio::error::eof ||
           error == asio::ssl::error::stream_truncated || error == asio::error::connection_reset ||
           error == asio::error::not_connected;
}

/// How the connection ended, as a close status, and whether that is a failure worth telling.
std::pair<int, bool> Ending(const error_code& error, websocket::close_code received)
{
    // The first three are this side's own verdict on what it received, so they come before any
    // status the peer sent: an oversized message is 1009 even if a close frame had arrived.
    if (error == websocket::error::message_too_big)
        return {1009, true};
    if (error == websocket::error::bad_frame_payload)
        return {1007, true};
    if (error == websocket::condition::protocol_violation)
        return {1002, true};
    if (received != websocket::close_code::none)
        return {received, false};
    constexpr int NoStatus = 1005;
    // A close frame may carry no status, which gives 1005. Without any close frame it is 1006: a
    // plain end of the stream is no failure, but a timeout is.
    if (error == websocket::error::closed)
        return {NoStatus, false};
    return {AbnormalClosure, !IsGone(error)};
}

QString Describe(const error_code& error)
{
    if (error == websocket::error::bad_frame_payload)
        return "The message is not valid UTF-8.";
    if (error == beast::error::timeout)
        return "The connection timed out.";
    return QString::fromStdString(error.message());
}

} // namespace

/// Whom a connection reports to. Only the main thread reads and writes it.
struct WebSocket::Listener {
    // Null once the socket has let the connection go.
    WebSocket* Owner = nullptr;
    /// Only a failed goodbye is still of interest.
    bool Closing = false;
};

/// One connection as the network thread sees it. Every call but the constructor runs on that thread.
struct WebSocket::Link : std::enable_shared_from_this<Link> {
    explicit Link(SocketsState& home) : Home(home) {}
    virtual ~Link() = default;

    virtual void Open() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Close(int status, std::string reason) = 0;
    virtual void Abort() = 0;
    virtual void Limit(std::uint64_t bytes) = 0;

    void ReportOpen()
    {
        Tell([](WebSocket& socket) { socket.HandleOpen(); });
    }

    void ReportMessage(QString text)
    {
        Tell([text = std::move(text)](WebSocket& socket) {
            if (socket.open_) {
                Sockets().OnReceived(socket.url_, text);
                socket.onMessage(text);
            }
        });
    }

    void ReportEnd(const error_code& error, websocket::close_code received = websocket::close_code::none)
    {
        // Worked out on the network thread, so that the queued call carries plain copies and never
        // touches the stream.
        const auto [status, failed] = Ending(error, received);
        const QString text = failed ? Describe(error) : QString();
        // Passed separately because the text for this case belongs to the socket, which only the
        // main thread may read.
        const bool tooLarge = error == websocket::error::message_too_big;
        Tell([=](WebSocket& socket) { socket.HandleEnd(status, text, failed, tooLarge); });
    }

    void ReportCloseFailure(const error_code& error)
    {
        // Cannot use Tell(), which falls silent once Closing is set; this report needs the
        // opposite test.
        QMetaObject::invokeMethod(
            &Home,
            [to = To, text = Describe(error)] {
                if (to->Owner && to->Closing)
                    to->Owner->onCloseFailed(text);
            },
            Qt::QueuedConnection);
    }

    SocketsState& Home;
    // Shared with the queued reports, so it can outlive the Link and still tell them that nobody
    // is listening.
    const std::shared_ptr<Listener> To = std::make_shared<Listener>();

private:
    template <class Action>
    void Tell(Action action)
    {
        // The test stands inside the queued call because the socket may close or be deleted
        // between the report and its delivery.
        QMetaObject::invokeMethod(
            &Home,
            [to = To, action = std::move(action)] {
                if (to->Owner && !to->Closing)
                    action(*to->Owner);
            },
            Qt::QueuedConnection);
    }
};

namespace {

/// TLS whose last goodbye forgives a server that answers our close frame before its close_notify, as servers do.
class TlsStream : public beast::ssl_stream<beast::tcp_stream> {
public:
    using ssl_stream::ssl_stream;
};

/// Found by the WebSocket stream in place of the stock TLS teardown, which would report such a server's answer as the
/// reason the connection ended and hide the real one.
template <class Handler>
void async_teardown(beast::role_type, TlsStream& stream, Handler&& handler)
{
    stream.async_shutdown([&stream, handler = std::forward<Handler>(handler)](error_code error) mutable {
        const bool answeredFirst = error.category() == asio::error::get_ssl_category() &&
                                   ERR_GET_REASON(error.value()) == SSL_R_APPLICATION_DATA_AFTER_CLOSE_NOTIFY;
        // Cleared, so that the WebSocket stream keeps its own reason for the ending.
        if (answeredFirst || error == asio::ssl::error::stream_truncated)
            error = {};
        error_code ignored;
        // Closed however the shutdown went. An error from closing is dropped, so the handler hears
        // about the shutdown alone.
        beast::get_lowest_layer(stream).socket().close(ignored);
        std::move(handler)(error);
    });
}

struct Address {
    std::string Host;
    std::string Port;
    std::string Target;
};

/// A connection over plain TCP or over TLS.
template <class Stream>
class Wire final : public WebSocket::Link {
public:
    static constexpr bool Secure = !std::is_same_v<Stream, beast::tcp_stream>;

    Wire(SocketsState& home, Address address, std::uint64_t limit, std::shared_ptr<asio::ssl::context> tls)
        : Link(home), address_(std::move(address)), tls_(std::move(tls)), resolver_(home.Io),
          socket_(MakeStream(home.Io, tls_.get()))
    {
        SetHandshakeTimeout(std::chrono::milliseconds(ConnectTimeoutMs));
        socket_.read_message_max(limit);
        // Each text goes out as a single frame.
        socket_.auto_fragment(false);
        socket_.text(true);
    }

    void Open() override
    {
        // Each stage starts the next one only on success: lookup, TCP connect, TLS where used,
        // WebSocket handshake. A failure reports the end and starts nothing more.
        resolver_.async_resolve(address_.Host, address_.Port, [self = Self()](error_code error, auto endpoints) {
            if (error)
                return self->ReportEnd(error);
            beast::get_lowest_layer(self->socket_).async_connect(endpoints, [self](error_code error, auto) {
                if (error)
                    return self->ReportEnd(error);
                self->Secure ? self->SecureThenUpgrade() : self->Upgrade();
            });
        });
    }

    void Write(std::string text) override
    {
        // Beast allows one write at a time. The text being written stays at the front of the
        // queue, so a size of 1 after adding means that no write was under way.
        outgoing_.push_back(std::move(text));
        if (outgoing_.size() == 1)
            WriteNext();
    }

    void Close(int status, std::string reason) override
    {
        // Kept for WriteNext() while texts are waiting: after sending a and b and then closing, a
        // and b still go out before the close frame.
        goodbye_ = websocket::close_reason(static_cast<websocket::close_code>(status), reason);
        if (outgoing_.empty())
            SayGoodbye();
    }

    void Abort() override
    {
        // Cancelling the resolver ends a lookup, and closing the socket ends whatever else is
        // pending. Their handlers then report to a Listener that has lost its Owner.
        error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(socket_).socket().close(ignored);
    }

    void Limit(std::uint64_t bytes) override { socket_.read_message_max(bytes); }

private:
    // Lets one initialiser build either kind of stream. The context is null for plain TCP and is
    // not touched there.
    static Stream MakeStream(asio::io_context& io, asio::ssl::context* tls)
    {
        if constexpr (Secure)
            return Stream(io, *tls);
        else
            return Stream(io);
    }

    // The asynchronous handlers capture this, which keeps the connection alive until the last of
    // them has run.
    std::shared_ptr<Wire> Self() { return std::static_pointer_cast<Wire>(shared_from_this()); }

    void SecureThenUpgrade()
    {
        // Open() names this method for both kinds of stream, and the plain one has no TLS calls to
        // compile.
        if constexpr (Secure) {
            auto& tls = socket_.next_layer();
            error_code error;
            if (!QHostAddress(QString::fromStdString(address_.Host)).isNull() ||
                SSL_set_tlsext_host_name(tls.native_handle(), address_.Host.c_str()))
                tls.set_verify_callback(asio::ssl::host_name_verification(address_.Host), error);
            else
                error = {static_cast<int>(ERR_get_error()), asio::error::get_ssl_category()};
            if (error)
                return ReportEnd(error);
            tls.async_handshake(asio::ssl::stream_base::client, [self = Self()](error_code error) {
                if (error)
                    return self->ReportEnd(error);
                self->Upgrade();
            });
        }
    }

    void Upgrade()
    {
        socket_.async_handshake(address_.Host + ':' + address_.Port, address_.Target,
                                [self = Self()](error_code error) {
                                    if (error)
                                        return self->ReportEnd(error);
                                    // Now the handshake to bound is the goodbye, ours or one that fails the connection.
                                    self->SetHandshakeTimeout(CloseTimeout);
                                    // Queued before the first read starts, so HandleOpen() runs
                                    // ahead of any message.
                                    self->ReportOpen();
                                    self->Read();
                                });
    }

    void Read()
    {
        // One read is pending for as long as the connection is open. Close frames and broken
        // connections surface here too, and Beast answers pings and close frames only while a read
        // is running.
        socket_.async_read(incoming_, [self = Self()](error_code error, std::size_t) {
            if (error)
                return self->ReportEnd(error, websocket::close_code(self->socket_.reason().code));
            // A binary message is dropped without a report.
            if (self->socket_.got_text()) {
                const auto bytes = self->incoming_.cdata();
                self->ReportMessage(QString::fromUtf8(static_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
            }
            // Reading appends to the buffer, so without this the next message would begin with
            // this one.
            self->incoming_.clear();
            self->Read();
        });
    }

    void WriteNext()
    {
        // The buffer only refers to the text, which must therefore stay in the queue until the
        // handler removes it. Adding to the back of a deque does not move it.
        socket_.async_write(asio::buffer(outgoing_.front()), [self = Self()](error_code error, std::size_t) {
            self->outgoing_.pop_front();
            // A failed write fails the connection, and the read that is waiting reports it.
            if (error)
                return self->outgoing_.clear();
            if (!self->outgoing_.empty())
                self->WriteNext();
            else if (self->goodbye_)
                self->SayGoodbye();
        });
    }

    void SetHandshakeTimeout(std::chrono::steady_clock::duration limit)
    {
        websocket::stream_base::timeout limits{};
        // The option replaces the whole set of limits, so both are given each time. Having no idle
        // limit lets a quiet connection stay open.
        limits.handshake_timeout = limit;
        limits.idle_timeout = websocket::stream_base::none();
        socket_.set_option(limits);
    }

    void SayGoodbye()
    {
        socket_.async_close(*goodbye_, [self = Self()](error_code error) {
            // An operation cut short, or a peer that has already left, is no failed goodbye; a
            // peer that does not answer within CloseTimeout is.
            if (error && error != asio::error::operation_aborted && !IsGone(error))
                self->ReportCloseFailure(error);
        });
    }

    Address address_;
    // Declared before socket_, whose initialiser reads it.
    std::shared_ptr<asio::ssl::context> tls_;
    asio::ip::tcp::resolver resolver_;
    websocket::stream<Stream> socket_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    std::optional<websocket::close_reason> goodbye_;
};

/// Whom a TLS connection trusts: what the game's network settings name, or else the system's authorities.
std::shared_ptr<asio::ssl::context> TlsContext(const QUrl& address)
{
    auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    tls->set_verify_mode(asio::ssl::verify_peer);
    const QList<QSslCertificate> authorities = Network::TlsFor(address).caCertificates();
    if (authorities.isEmpty())
        tls->set_default_verify_paths();
    for (const QSslCertificate& authority : authorities) {
        const QByteArray pem = authority.toPem();
        // An authority that cannot be added is skipped; a server that depends on it then fails the
        // handshake.
        error_code ignored;
        tls->add_certificate_authority(asio::buffer(pem.constData(), pem.size()), ignored);
    }
    return tls;
}

} // namespace

WebSocket::WebSocket(QObject* parent) : QObject(parent) {}

WebSocket::~WebSocket()
{
    // After these steps no queued report can reach the socket: Abort() clears the current
    // Listener, and the loop clears those of goodbyes still under way.
    Abort();
    for (const auto& listener : closing_)
        listener->Owner = nullptr;
}

void WebSocket::LimitMessages(qint64 bytes, QString error)
{
    maxMessageBytes_ = bytes;
    tooLargeError_ = std::move(error);
    if (link_)
        asio::post(Sockets().Io, [link = link_, bytes] { link->Limit(std::uint64_t(bytes)); });
}

Task<QString> WebSocket::Connect(QString url)
{
    // Ends an earlier attempt as cancelled and drops an open connection, so a socket has one
    // current Link at most.
    Abort();
    url_ = std::move(url);
    // Taken before anything can finish the attempt, because FinishConnect() empties connecting_.
    // The text is empty on success and otherwise the reason.
    Task<QString> result = connecting_.emplace().Result();
    ++Sockets().Connecting;
    if (Network::IsSwitchedOff())
        FinishConnect("The network is unreachable.");
    else
        Open();
    return result;
}

void WebSocket::Open()
{
    const QUrl address(url_);
    const bool secure = address.scheme() == "wss";
    // A wss address with the path /play, the query v=2 and no port gives port 443 and the target
    // /play?v=2. Any other scheme means plain TCP, by default on port 80.
    Address parts{address.host().toStdString(), std::to_string(address.port(secure ? 443 : 80)),
                  address.path(QUrl::FullyEncoded).toStdString()};
    if (parts.Target.empty())
        parts.Target = "/";
    if (address.hasQuery())
        parts.Target += '?' + address.query(QUrl::FullyEncoded).toStdString();

    SocketsState& home = Sockets();
    const auto limit = std::uint64_t(maxMessageBytes_);
    if (secure)
        link_ = std::make_shared<Wire<TlsStream>>(home, parts, limit, TlsContext(address));
    else
        link_ = std::make_shared<Wire<beast::tcp_stream>>(home, parts, limit, nullptr);
    link_->To->Owner = this;
    asio::post(home.Io, [link = link_] { link->Open(); });

    // Bounds the whole attempt, including the lookup and TCP connect that come before the stream's
    // own handshake limit applies. The Listener identifies the attempt, so the timer does nothing
    // once a newer Connect() has replaced it or the result is decided.
    QTimer::singleShot(ConnectTimeoutMs, this, [this, attempt = std::weak_ptr(link_->To)] {
        if (connecting_ && link_ && link_->To == attempt.lock())
            Drop("The connection timed out.");
    });
}

bool WebSocket::IsOpen() const
{
    return link_ && open_;
}

bool WebSocket::Send(const QString& text)
{
    if (!IsOpen())
        return false;
    // Converted here, so the two threads share no string. True means handed over, not delivered.
    asio::post(Sockets().Io, [link = link_, bytes = text.toStdString()]() mutable { link->Write(std::move(bytes)); });
    Sockets().OnSent(url_, text);
    return true;
}

void WebSocket::Close(int status, const QString& reason)
{
    if (!IsOpen()) {
        Abort();
        return;
    }
    std::shared_ptr<Link> link = Detach();
    // A count of 1 means that the Link and its queued reports are gone and only this list holds
    // the Listener. Removing those keeps the list from growing with every Close().
    std::erase_if(closing_, [](const auto& listener) { return listener.use_count() == 1; });
    closing_.push_back(link->To);
    // Detach() has just cleared the Owner. It is set again so that a failed goodbye finds this
    // socket, while Closing holds back the other reports, so onClosed does not follow a Close() of
    // our own.
    link->To->Owner = this;
    link->To->Closing = true;
    asio::post(Sockets().Io,
               [link = std::move(link), status, reason = reason.toStdString()] { link->Close(status, reason); });
}

void WebSocket::Abort()
{
    Drop("The connection was cancelled.");
}

void WebSocket::Drop(const QString& connectError)
{
    // The network thread lets the connection go, so that it is never torn down under that thread's feet.
    if (std::shared_ptr<Link> link = Detach())
        asio::post(Sockets().Io, [link = std::move(link)] { link->Abort(); });
    FinishConnect(connectError);
}

std::shared_ptr<WebSocket::Link> WebSocket::Detach()
{
    open_ = false;
    if (link_)
        link_->To->Owner = nullptr;
    return std::exchange(link_, nullptr);
}

void WebSocket::FinishConnect(const QString& error)
{
    // Taken out first, so an attempt finishes once: a later Drop() finds nothing waiting.
    auto waiting = std::exchange(connecting_, std::nullopt);
    if (!waiting)
        return;
    // Later, so that the waiting code never runs inside Abort() or a destructor.
    const auto deliver = [source = *waiting, error] {
        // Counted down only on delivery, so Pending() covers results still in the queue.
        --Sockets().Connecting;
        source.Finish(error);
    };
    // Queued on the shared state rather than on this socket, so the waiting code gets its result
    // even if the socket is deleted first.
    QMetaObject::invokeMethod(&Sockets(), deliver, Qt::QueuedConnection);
}

void WebSocket::HandleOpen()
{
    open_ = true;
    FinishConnect({});
}

void WebSocket::HandleEnd(int status, const QString& error, bool failed, bool tooLarge)
{
    // Read before Drop() clears it. A failed attempt is answered through the result of Connect()
    // alone; onError and onClosed are for connections that had opened.
    const bool wasOpen = open_;
    Drop(error.isEmpty() ? "The connection was closed." : error);
    if (!wasOpen)
        return;

    // onError may delete this socket, and onClosed must not be called on it then.
    const QPointer alive(this);
    if (tooLarge)
        onError(tooLargeError_);
    else if (failed)
        onError(error);
    if (alive)
        onClosed(status);
}

int WebSocket::Pending()
{
    return Sockets().Connecting;
}

Callback<QString, QString>& WebSocket::OnSent()
{
    return Sockets().OnSent;
}

Callback<QString, QString>& WebSocket::OnReceived()
{
    return Sockets().OnReceived;
}

} // namespace corvana
