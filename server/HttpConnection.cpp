#include "server/HttpConnection.h"

#include "server/HttpsListener.h"
#include "server/TlsSocket.h"

#include <QCryptographicHash>

#ifndef Q_MOC_RUN
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/status.hpp>
#endif

#include <sys/socket.h>

namespace corvana::server {

namespace {

namespace http = boost::beast::http;

/// How long a closing connection may take to say goodbye, at each of its two steps.
constexpr std::chrono::seconds Parting{2};

/// A body kept in pieces as it arrives: one that trickles costs about its bytes, and one of megabytes is copied once.
class Pieces {
public:
    static constexpr qsizetype PieceBytes = 65'536;

    /// Of a declared body, so that its pieces are as large as they will be from the start.
    void Expect(qint64 bytes) { left_ = bytes; }

    void Append(const char* bytes, qsizetype size)
    {
        while (size > 0) {
            // A declared body has taken its share already, so its pieces may take their room at once.
            if (pieces_.empty() || pieces_.back().size() >= PieceBytes)
                pieces_.emplace_back().reserve(left_ < 0 ? 0 : std::min<qint64>(left_, PieceBytes));
            QByteArray& piece = pieces_.back();
            const qsizetype part = std::min(size, PieceBytes - piece.size());
            piece.append(bytes, part);
            bytes += part;
            size -= part;
            left_ -= left_ < 0 ? 0 : part;
        }
    }

    QByteArray Join() &&
    {
        if (pieces_.size() == 1)
            return std::move(pieces_.front());
        QByteArray whole;
        qsizetype size = 0;
        for (const QByteArray& piece : pieces_)
            size += piece.size();
        whole.reserve(size);
        for (QByteArray& piece : pieces_)
            whole += std::exchange(piece, {});
        return whole;
    }

private:
    std::vector<QByteArray> pieces_;
    qint64 left_ = -1;
};

QString RoutePath(const QUrl& url)
{
    QString path = url.path();
    while (path.startsWith('/'))
        path.remove(0, 1);
    return path;
}

QByteArray Bytes(boost::beast::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

/// Frames one request as the standard has it, and keeps what it says as a message.
class HttpConnection::Parser : public http::basic_parser<true> {
public:
    /// More header fields than any client needs; each costs the server far more than its bytes.
    static constexpr int MaxFields = 100;

    HttpMessage Message;

    QByteArray Header(QByteArrayView name) const { return Message.Header(name); }

    /// Whether a header that lists tokens, such as Connection, holds the token, in any case.
    bool HasToken(QByteArrayView name, boost::beast::string_view token) const
    {
        for (const auto& [key, value] : Message.Headers) {
            if (key.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            for (const auto& listed : http::token_list(boost::beast::string_view(value.constData(), value.size()))) {
                if (boost::beast::iequals(listed, token))
                    return true;
            }
        }
        return false;
    }

    int Version() const { return version_; }

    /// The body goes to disk as it arrives, rather than into memory.
    void SpoolTo(BodySpool::Body body) { spooled_.emplace(std::move(body)); }
    /// Whether the disk failed to take some of the body.
    bool SpoolFailed() const { return spoolFailed_; }

    /// Nothing when the disk fails to give back the body.
    std::optional<HttpMessage> Release() &&
    {
        if (spooled_) {
            std::optional<QByteArray> body = spooled_->Read();
            spooled_.reset();
            if (!body)
                return std::nullopt;
            Message.Body = std::move(*body);
        } else {
            Message.Body = std::move(body_).Join();
        }
        return std::move(Message);
    }

private:
    void on_request_impl(http::verb, boost::beast::string_view method, boost::beast::string_view target, int version,
                         boost::system::error_code& error) override
    {
        error = {};
        Message.Method = Bytes(method);
        Message.Url = QUrl::fromEncoded(Bytes(target));
        version_ = version;
    }

    void on_response_impl(int, boost::beast::string_view, int, boost::system::error_code& error) override
    {
        error = http::error::bad_method;
    }

    void on_field_impl(http::field, boost::beast::string_view name, boost::beast::string_view value,
                       boost::system::error_code& error) override
    {
        error = std::ssize(Message.Headers) < MaxFields ? boost::system::error_code() : http::error::header_limit;
        if (!error)
            Message.Headers.emplace_back(Bytes(name), Bytes(value));
    }

    void on_header_impl(boost::system::error_code& error) override { error = {}; }

    void on_body_init_impl(const boost::optional<std::uint64_t>& length, boost::system::error_code& error) override
    {
        error = {};
        if (length)
            body_.Expect(static_cast<qint64>(*length));
    }

    std::size_t on_body_impl(boost::beast::string_view body, boost::system::error_code& error) override
    {
        error = {};
        if (!spooled_) {
            body_.Append(body.data(), static_cast<qsizetype>(body.size()));
        } else if (!spooled_->Append(body.data(), static_cast<qsizetype>(body.size()))) {
            spoolFailed_ = true;
            error = boost::system::errc::make_error_code(boost::system::errc::io_error);
        }
        return body.size();
    }

    void on_chunk_header_impl(std::uint64_t, boost::beast::string_view, boost::system::error_code& error) override
    {
        error = {};
    }

    std::size_t on_chunk_body_impl(std::uint64_t, boost::beast::string_view body,
                                   boost::system::error_code& error) override
    {
        return on_body_impl(body, error);
    }

    void on_finish_impl(boost::system::error_code& error) override { error = {}; }

    Pieces body_;
    std::optional<BodySpool::Body> spooled_;
    bool spoolFailed_ = false;
    int version_ = 11;
};

HttpConnection::HttpConnection(TlsSocket* socket, const HttpService& service, RequestBudget& budget, BodySpool& spool)
    : QObject(socket), socket_(socket), service_(service), budget_(budget), spool_(spool),
      systemBufferBytes_(HttpsListener::ReceiveBufferBytes)
{
    timer_.setSingleShot(true);
    timer_.callOnTimeout(this, [this] { TimedOut(); });
    timer_.start(service_.idleTimeout);
    // What has not been read waits in the system's buffer, so one that waits, or arrives faster than it is read, costs
    // the server little.
    socket_->onReadyRead = [this] { Pump(); };
    socket_->onWritten = [this] { Written(); };
    socket_->onGone = [this] { Lost(); };
    // What arrived with the end of the handshake came before anybody listened.
    PumpSoon();
}

HttpConnection::~HttpConnection()
{
    budget_.Leave(*this);
}

RequestBudget::Holder::Arrival HttpConnection::Arriving() const
{
    // Bytes that have been read are held, not arriving. Of a declared body, what has not been read is known, also
    // while it waits for its share.
    const boost::optional<std::uint64_t> left =
        headDone_ && parser_ ? parser_->content_length_remaining() : boost::optional<std::uint64_t>();
    const qint64 rest = !headDone_ ? HeadStepBytes
                        : left     ? static_cast<qint64>(*left) - pending_.size()
                                   : RequestBudget::StepBytes;
    return {.Unread = socket_->BytesAvailable(),
            .Step = std::clamp<qint64>(rest, 1, RequestBudget::StepBytes),
            .Stuck = state_ == State::Waiting && waitingForPiece_};
}

void HttpConnection::GiveWay()
{
    // None of its bytes wait unread, so closing at once cannot reset the connection before the answer is read.
    Refuse(503, "The server is busy.", true);
    Close();
}

void HttpConnection::GoOn()
{
    (waitingLarge_ ? unreadShare_ : granted_) += std::exchange(waitingFor_, 0);
    GrowTheSystemBufferToTheShare();
    state_ = State::Reading;
    // The time that it waited was the server's.
    timer_.start(service_.idleTimeout);
    PumpSoon();
}

void HttpConnection::Pump()
{
    pumpQueued_ = false;
    // Handed on to a WebSocket, or a call that was queued before the connection closed or was let go.
    if (!socket_ || !socket_->IsOpen())
        return;
    if (state_ == State::Closing)
        return Discard();
    // The next request is read once the answers before it have gone: told when they do.
    if (state_ != State::Reading || socket_->BytesToWrite() > MaxUnsentWhileReading)
        return;
    // One request is answered, and one piece read, in a turn of the loop, so that no connection keeps the others, new
    // connections or the signal to stop waiting, however much it sends at once.
    const Parsed parsed = Parse();
    if (parsed == Parsed::Answered)
        return PumpSoon();
    if (parsed == Parsed::Stopped)
        return;
    // What waits is counted with the TLS layer's own bytes, so a little more than the piece may be taken for it.
    const qint64 piece =
        std::min<qint64>({socket_->BytesAvailable(), std::max<qint64>(PieceBytes, granted_ + unreadShare_), TurnBytes});
    if (piece == 0)
        return socket_->Listen();
    // A piece is read only once the budget has room for it; what a large request's share holds is already taken.
    const qint64 missing = piece - std::min(piece, granted_ + unreadShare_);
    if (missing > 0 && !Take(missing, false, true))
        return;
    const QByteArray bytes = socket_->Read(piece);
    if (bytes.isEmpty())
        return;
    const qint64 read = bytes.size();
    const qint64 fromGranted = std::min(read, granted_);
    granted_ -= fromGranted;
    unreadShare_ -= std::min(read - fromGranted, unreadShare_);
    pending_ += bytes;
    budget_.Heard(*this, read);
    // A read that found all there was has asked to be told of more; one that filled its piece may have left some.
    if (Parse() == Parsed::Answered || read == piece)
        PumpSoon();
}

void HttpConnection::PumpSoon()
{
    if (std::exchange(pumpQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { Pump(); }, Qt::QueuedConnection);
}

void HttpConnection::Written()
{
    if (state_ != State::Reading)
        return;
    // The wait for the next request begins once the last answer has been handed over, however long it took.
    if (socket_->BytesToWrite() == 0 && requestBytes_ == 0 && pending_.isEmpty())
        timer_.start(service_.idleTimeout);
    if (socket_->BytesToWrite() <= MaxUnsentWhileReading)
        PumpSoon();
}

HttpConnection::Parsed HttpConnection::Parse()
{
    while (state_ == State::Reading) {
        if (!parser_) {
            parser_ = std::make_unique<Parser>();
            parser_->header_limit(MaxHeadBytes);
            parser_->body_limit(service_.maxBodyBytes);
        }
        if (pending_.isEmpty() && !parser_->is_done())
            return Parsed::NeedsMore;
        boost::system::error_code error;
        const std::size_t used = parser_->put(boost::asio::const_buffer(pending_.constData(), pending_.size()), error);
        pending_.remove(0, static_cast<qsizetype>(used));
        // An empty buffer would keep the room of its largest piece for as long as the connection lasts.
        if (pending_.isEmpty())
            pending_ = QByteArray();
        requestBytes_ += static_cast<qint64>(used);
        if (!headDone_) {
            const bool lineDone = requestBytes_ > 0;
            if (error == http::error::header_limit ||
                (!parser_->is_header_done() && requestBytes_ + pending_.size() > MaxHeadBytes) ||
                (parser_->is_header_done() && requestBytes_ > MaxHeadBytes)) {
                Refuse(lineDone ? 431 : 414,
                       lineDone ? "The request's headers are too large." : "The request's target is too long.");
                return Parsed::Stopped;
            }
        }
        if (parser_->SpoolFailed()) {
            Refuse(500, "The server failed.");
            return Parsed::Stopped;
        }
        if (error == http::error::body_limit) {
            Refuse(413, "The request is too large.");
            return Parsed::Stopped;
        }
        if (error && error != http::error::need_more) {
            Refuse(400, "The request is malformed.");
            return Parsed::Stopped;
        }
        if (!headDone_ && parser_->is_header_done() && !OnHead())
            return Parsed::Stopped;
        if (parser_->is_done())
            return Complete() ? Parsed::Answered : Parsed::Stopped;
        if (error == http::error::need_more)
            return Parsed::NeedsMore;
    }
    return Parsed::Stopped;
}

bool HttpConnection::OnHead()
{
    headDone_ = true;
    budget_.HeadDone(*this);
    if (parser_->HasToken("Upgrade", "websocket"))
        return Upgrade();
    if (parser_->chunked())
        parser_->body_limit(MaxUnsizedBodyBytes);
    const qint64 declared = static_cast<qint64>(parser_->content_length().value_or(0));
    // The body's share is taken whole before it is read, so that one that does not fit is not sent, and so that bodies
    // that have been let in never wait for each other.
    const qint64 share = declared - pending_.size() - granted_;
    const bool large = !RequestBudget::IsSmall(requestBytes_ + declared);
    if (large)
        parser_->SpoolTo(spool_.Open());
    return share <= 0 || Take(share, large, false);
}

bool HttpConnection::Complete()
{
    const bool keepAlive = parser_->keep_alive();
    std::optional<HttpMessage> released = std::move(*parser_).Release();
    parser_.reset();
    headDone_ = false;
    if (!released) {
        Refuse(500, "The server failed.");
        return false;
    }
    HttpMessage message = std::move(*released);

    const bool headOnly = message.Method == "HEAD";
    const Reply reply = service_.onRequest(RoutePath(message.Url), message);
    message = {};
    // What has been read beyond the request is the next one's.
    requestBytes_ = 0;
    unreadShare_ = 0;
    budget_.Settle(*this, pending_.size() + granted_);
    GrowTheSystemBufferToTheShare();
    Answer(reply, keepAlive, headOnly);
    if (!keepAlive) {
        Close();
        return false;
    }
    timer_.start(service_.idleTimeout);
    return true;
}

bool HttpConnection::Upgrade()
{
    const HttpMessage& head = parser_->Message;
    const QString path = RoutePath(head.Url);
    if (!service_.hasSocket(path)) {
        Refuse(404, "There is no such path.");
        return false;
    }
    const QByteArray key = head.Header("Sec-WebSocket-Key").trimmed();
    const bool keyWellFormed =
        QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors).decoded.size() == 16;
    const bool versionKnown = head.Header("Sec-WebSocket-Version").trimmed() == "13";
    // An upgrade has no body, and the client waits for its answer before it sends a frame.
    const bool wellFormed = head.Method == "GET" && parser_->Version() == 11 &&
                            parser_->HasToken("Connection", "upgrade") && keyWellFormed && versionKnown &&
                            !parser_->chunked() && parser_->content_length().value_or(0) == 0 && pending_.isEmpty() &&
                            socket_->BytesAvailable() == 0;
    if (!wellFormed) {
        Refuse(400, "The WebSocket upgrade is malformed.", false, {{"Sec-WebSocket-Version", "13"}});
        return false;
    }
    if (!service_.hasRoomForSocket()) {
        Refuse(503, "The server has no room for another socket.", true);
        return false;
    }
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    socket_->Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " +
                   accept + "\r\n\r\n");

    // The socket is the WebSocket's from now on.
    budget_.Leave(*this);
    state_ = State::Closing;
    timer_.stop();
    socket_->onReadyRead = nullptr;
    socket_->onWritten = nullptr;
    socket_->onGone = nullptr;
    TlsSocket* socket = std::exchange(socket_, nullptr);
    setParent(nullptr);
    deleteLater();
    service_.onSocket(path, socket);
    return false;
}

bool HttpConnection::Take(qint64 bytes, bool large, bool piece)
{
    if (budget_.Take(*this, bytes, large)) {
        (large ? unreadShare_ : granted_) += bytes;
        GrowTheSystemBufferToTheShare();
        return true;
    }
    state_ = State::Waiting;
    waitingFor_ = bytes;
    waitingLarge_ = large;
    waitingForPiece_ = piece;
    budget_.Wait(*this, bytes, large);
    timer_.start(MaxWait);
    return false;
}

void HttpConnection::GrowTheSystemBufferToTheShare()
{
    // The system's buffer holds up to a large body's share, so one that has been let in arrives as fast as it is sent,
    // however busy the server is with other connections; it is kept small for connections that wait, and is never
    // made smaller again: shrinking it under a connection closes the window that the client sends into, which then
    // waits for seconds.
    const qint64 reading = std::clamp<qint64>(unreadShare_, PieceBytes, MaxReadBytes);
    if (reading > systemBufferBytes_) {
        systemBufferBytes_ = static_cast<int>(reading);
        setsockopt(socket_->Descriptor(), SOL_SOCKET, SO_RCVBUF, &systemBufferBytes_, sizeof systemBufferBytes_);
    }
}

void HttpConnection::Answer(const Reply& reply, bool keepAlive, bool headOnly,
                            const std::vector<std::pair<QByteArray, QByteArray>>& extra)
{
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(reply.Code)));
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.Code) + ' ' + Bytes(reason) +
                     "\r\nContent-Type: " + reply.ContentType +
                     "\r\nContent-Length: " + QByteArray::number(reply.Body.size()) + "\r\n";
    for (const auto& headers : {reply.Headers, extra}) {
        for (const auto& [name, value] : headers)
            out += name + ": " + value + "\r\n";
    }
    if (!keepAlive)
        out += "Connection: close\r\n";
    out += "\r\n";
    socket_->Write(QByteArrayView(out));
    // A large body goes out as it is, shared with whoever else is sent it.
    if (!headOnly)
        socket_->Write(reply.Body);
}

void HttpConnection::Refuse(int code, const QString& reason, bool retryLater,
                            const std::vector<std::pair<QByteArray, QByteArray>>& extra)
{
    budget_.Leave(*this);
    parser_.reset();
    pending_.clear();
    state_ = State::Closing;
    std::vector<std::pair<QByteArray, QByteArray>> headers = extra;
    if (retryLater)
        headers.emplace_back("Retry-After", QByteArray::number(RetryAfterSeconds));
    Answer(Reply::Status("error", reason, code), false, false, headers);
    // Closing at once could reset the connection before the client has read the answer, if it is still sending: what
    // arrives is dropped for a moment first.
    Discard();
    timer_.start(Parting);
}

void HttpConnection::Close()
{
    if (state_ == State::Closing && closing_)
        return Lost();
    state_ = State::Closing;
    closing_ = true;
    budget_.Leave(*this);
    socket_->DisconnectFromHost();
    timer_.start(Parting);
}

void HttpConnection::TimedOut()
{
    if (state_ == State::Closing)
        return Close();
    // An answer is still going out: the budget of unsent bytes lets the connection go if its client stops taking it.
    if (state_ == State::Reading && socket_->BytesToWrite() > 0)
        return timer_.start(service_.idleTimeout);
    if (state_ == State::Waiting)
        return Refuse(503, "The server is busy.", true);
    if (requestBytes_ > 0 || !pending_.isEmpty())
        return Refuse(408, "The request took too long.");
    Close();
}

void HttpConnection::Lost()
{
    budget_.Leave(*this);
    state_ = State::Closing;
    timer_.stop();
    socket_->onReadyRead = nullptr;
    socket_->onWritten = nullptr;
    socket_->onGone = nullptr;
    socket_->Abort();
    socket_->deleteLater();
}

void HttpConnection::Discard()
{
    socket_->Skip();
}

} // namespace corvana::server
