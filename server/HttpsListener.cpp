#include "server/HttpsListener.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslEllipticCurve>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QWebSocket>

#include <list>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace corvana::server {

namespace {

QString RoutePath(const QUrl& url)
{
    QString path = url.path();
    while (path.startsWith('/'))
        path.remove(0, 1);
    return path;
}

QByteArray ReadPem(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration LoadTls(const QString& folder)
{
    const QSslCertificate certificate(ReadPem(folder + "/cert.pem"));
    const QSslKey key(ReadPem(folder + "/key.pem"), certificate.publicKey().algorithm());
    if (certificate.isNull() || key.isNull())
        throw std::runtime_error("There is no usable cert.pem and key.pem in " + folder.toStdString() + ".");

    QSslConfiguration tls;
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // Games have no certificate of their own.
    // Left to itself, the server agrees its keys on P-384, which has no fast implementation here: a handshake then
    // cost several times as much, and clients that open connection after connection kept saves waiting for seconds.
    tls.setEllipticCurves({QSslEllipticCurve::fromShortName("X25519"), QSslEllipticCurve::fromShortName("prime256v1")});
    return tls;
}

/// Hands each connection to `onConnection` before the HTTP layer reads from it.
class TlsServer : public QSslServer {
public:
    std::function<void(QTcpSocket*)> onConnection;

    QTcpSocket* nextPendingConnection() override
    {
        QTcpSocket* socket = QSslServer::nextPendingConnection();
        if (socket)
            onConnection(socket);
        return socket;
    }
};

} // namespace

/// The bytes that the HTTP layer holds of requests, across all connections, until it lets go of an answered request.
/// Part of the budget is kept for small requests, so that large ones, however many, never keep a game's save out; large
/// ones that do not fit wait their turn. Small requests give way to one that is arriving: otherwise
/// connections that stall with their shares would keep every other request out for as long as they may wait.
class HttpsListener::BodyBudget {
public:
    /// Head and body together. A save is at most 50 KiB.
    static constexpr qint64 SmallRequestBytes = 131'072;

    static bool IsSmall(qint64 total) { return total <= SmallRequestBytes; }

    using Guards = std::list<Guard*>;
    /// A guard's place in one of the budget's lists.
    using Place = std::optional<Guards::iterator>;

    BodyBudget();

    /// Takes `more` bytes for the request of `taker`, which then holds `total`. When they do not fit, and would once
    /// the small requests of other connections had gone, those that have gone longest without a new byte give way
    /// until they fit.
    bool Take(const Guard& taker, qint64 more, qint64 total);
    void Give(qint64 bytes);

    /// The guard's small request may give way, and has just received bytes.
    void Heard(Guard& guard);
    /// The guard's small request may give way before any other.
    void Offer(Guard& guard);
    /// The guard's request may no longer give way.
    void Withdraw(Guard& guard);
    /// The guard's large request waits for room, after those that already do.
    void Queue(Guard& guard);
    void Dequeue(Guard& guard);

private:
    /// Moves the guard to the front or the back of the list.
    static void Enter(Guards& guards, Place& place, Guard& guard, bool front);
    static void Leave(Guards& guards, Place& place);

    /// Room for 200 games to send their saves at once.
    static constexpr qint64 KeptForSmallBytes = 200 * 65'536;
    /// Besides that, four of the largest bodies at once.
    static constexpr qint64 TotalBytes = 48 << 20;
    bool Fits(qint64 more, qint64 total) const { return free_ - more >= (IsSmall(total) ? 0 : KeptForSmallBytes); }

    qint64 free_ = TotalBytes;
    /// Those that may give way, the one that has gone longest without a byte first.
    Guards yielding_;
    /// Large requests that wait for room, the first to come first.
    Guards waiting_;
    bool lettingIn_ = false;
    void LetIn();
    /// Hands freed memory back to the system a moment after bodies have gone. Bodies come and go in pieces of many
    /// sizes, and the gaps that they leave between longer-lived blocks would otherwise stay with the server.
    QTimer trimming_;
};

/// Watches the bytes of one connection ahead of the HTTP layer: it refuses a request that is or will be too large
/// before that is buffered, refuses or holds back one that the body budget cannot hold, and closes the connection when
/// no request completes in time.
class HttpsListener::Guard : public QObject {
public:
    Guard(QTcpSocket* socket, qsizetype maxBodyBytes, std::chrono::milliseconds idleTimeout,
          std::shared_ptr<BodyBudget> budget)
        : QObject(socket), socket_(socket), maxBodyBytes_(maxBodyBytes), idleTimeout_(idleTimeout),
          budget_(std::move(budget))
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { Close(); });
        timer_.start(idleTimeout_);
        connect(socket, &QTcpSocket::readyRead, this, [this] { Watch(); });
    }

    ~Guard() override
    {
        budget_->Dequeue(*this);
        budget_->Withdraw(*this);
        budget_->Give(charged_);
    }

    static Guard* Of(const QTcpSocket& socket)
    {
        for (QObject* child : socket.children()) {
            if (auto* guard = dynamic_cast<Guard*>(child))
                return guard;
        }
        return nullptr;
    }

    /// A complete request has been handed over. The HTTP layer keeps it until the next one begins.
    void Handed()
    {
        handed_ = true;
        unanswered_ = 0;
        head_.reset();
        headBytes_.clear();
        if (!closing_)
            timer_.start(idleTimeout_);
    }

    void Release()
    {
        timer_.stop();
        socket_->disconnect(this);
        deleteLater();
    }

private:
    friend class BodyBudget;

    /// The request line and the headers, up to the blank line that ends them.
    static constexpr qsizetype MaxHeadBytes = 65'536;
    /// A body whose length is not declared, which the game never sends.
    static constexpr qsizetype MaxUnsizedBodyBytes = 65'536;
    /// How long a closing connection may take to say goodbye.
    static constexpr std::chrono::seconds Parting{2};

    /// What the head says of the body that follows it.
    struct Head {
        qint64 Bytes = 0;
        qint64 DeclaredLength = 0;
        bool Unsized = false;
        bool Upgrade = false;
    };

    /// Closes politely first, and at once when that has not worked in time.
    void Close()
    {
        if (std::exchange(closing_, true))
            return socket_->abort();
        socket_->disconnectFromHost();
        timer_.start(Parting);
    }

    void Watch()
    {
        if (refused_) {
            socket_->skip(socket_->bytesAvailable());
            return;
        }
        if (std::exchange(handed_, false))
            budget_->Give(std::exchange(charged_, 0));
        const qint64 arrived = socket_->bytesAvailable();
        unanswered_ += arrived;
        if (!head_ && !ReadHead(arrived))
            return Refuse(headBytes_.contains('\n') ? 431 : 414);
        const std::optional<Head>& head = head_;
        if (head && head->DeclaredLength > maxBodyBytes_)
            return Refuse(413);
        if (unanswered_ > maxBodyBytes_ + MaxHeadBytes ||
            (head && head->Unsized && unanswered_ > head->Bytes + MaxUnsizedBodyBytes))
            return Refuse(413);
        if (waitingFor_)
            return Hide();
        HandOnWhenWhole();

        // A large declared body is taken whole at once, so that one that does not fit waits before it is sent. A small
        // one is taken as its bytes arrive: until then the HTTP layer holds nothing of it, and many that stall would
        // otherwise keep every save out.
        const qint64 declared = head ? head->Bytes + head->DeclaredLength : 0;
        const qint64 total = std::max(unanswered_, declared);
        const bool small = BodyBudget::IsSmall(total);
        const qint64 holding = small ? unanswered_ : total;
        if (holding > charged_) {
            if (!budget_->Take(*this, holding - charged_, total))
                return small ? Refuse(503) : Wait(total);
            charged_ = holding;
        }
        if (small && charged_ > 0)
            budget_->Heard(*this);
        else
            budget_->Withdraw(*this);
    }

    /// Keeps a request's bytes from the HTTP layer until it is whole, and then hands them on at once. That layer would
    /// hold a body that it reads in pieces in a buffer that grows to about twice its length, besides the bytes
    /// themselves, which it keeps until the request is complete in case it is a WebSocket's. Here they are kept once,
    /// where the socket has them. A request whose end cannot be told from its head is handed on as it arrives.
    void HandOnWhenWhole()
    {
        const std::optional<Head>& head = head_;
        const bool whole =
            head && (head->Upgrade || head->Unsized || unanswered_ >= head->Bytes + head->DeclaredLength);
        // A transaction that is not this guard's holds what the HTTP layer has read of a request, which it must not
        // read again.
        if (!whole && (holding_ || !socket_->isTransactionStarted())) {
            Hide();
        } else if (std::exchange(holding_, false)) {
            socket_->rollbackTransaction();
        } else if (head && !head->Upgrade && socket_->isTransactionStarted()) {
            // Past the head of a request that opens no WebSocket, what the HTTP layer keeps is only a second copy.
            socket_->commitTransaction();
        }
    }

    void Hide()
    {
        if (!std::exchange(holding_, true))
            socket_->startTransaction();
        socket_->skip(socket_->bytesAvailable());
    }

    /// Stops reading a large request that does not fit, until the budget has room for it: what its client sends
    /// meanwhile waits in the system, and costs the server nothing. Turned away, clients that ask again at once would
    /// keep the server busy with their handshakes and the bodies that they send after the answer.
    void Wait(qint64 total)
    {
        // The HTTP layer has already read part of a request that came in one piece with the one before.
        if (!holding_ && socket_->isTransactionStarted())
            return Refuse(503);
        waitingFor_ = total;
        Hide();
        socket_->setReadBufferSize(1);
        budget_->Queue(*this);
    }

    /// The budget has taken the waiting request's share.
    void GoOn()
    {
        charged_ = std::exchange(waitingFor_, 0);
        socket_->setReadBufferSize(0);
        // The time that it waited was the server's.
        timer_.start(idleTimeout_);
        // Bytes that arrived before reading stopped may be all of the request, and no more would come to say so.
        QMetaObject::invokeMethod(
            socket_, [socket = socket_] { emit socket->readyRead(); }, Qt::QueuedConnection);
    }

    /// Copies the head as it arrives, and reads it once it is complete; only the head is copied, since a body may
    /// arrive in pieces of several megabytes. False when the head has passed its limit without an end. Reading a
    /// head costs the HTTP layer more than its length, so one beyond the limit never reaches it.
    bool ReadHead(qint64 arrived)
    {
        // Like the HTTP layer, this takes a bare line feed for the end of a line.
        const qsizetype searched = std::max<qsizetype>(0, headBytes_.size() - 2);
        headBytes_ += socket_->peek(std::min<qint64>(arrived, MaxHeadBytes - headBytes_.size()));
        qsizetype end = headBytes_.indexOf("\n\n", searched);
        const qsizetype crlf = headBytes_.indexOf("\n\r\n", searched);
        if (crlf >= 0 && (end < 0 || crlf < end))
            end = crlf;
        if (end < 0)
            return headBytes_.size() < MaxHeadBytes;

        Head head{.Bytes = end + (end == crlf ? 3 : 2)};
        for (const QByteArray& line : headBytes_.left(end).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
            if (name == "content-length")
                head.DeclaredLength = std::max(head.DeclaredLength, line.mid(colon + 1).trimmed().toLongLong());
            else if (name == "transfer-encoding")
                head.Unsized = true;
            else if (name == "upgrade")
                head.Upgrade = true;
        }
        head_ = head;
        headBytes_.clear();
        return true;
    }

    /// Answers and discards whatever else arrives. Closing at once could reset the connection before the client
    /// reads the answer, so it stays open until the client closes it or a moment has passed. What the HTTP layer
    /// holds of the request stays charged until then.
    void Refuse(int code)
    {
        refused_ = true;
        closing_ = true;
        // From now on the socket only reads as fast as this discards.
        socket_->setReadBufferSize(MaxHeadBytes);
        if (socket_->isTransactionStarted())
            socket_->commitTransaction();
        holding_ = false;
        socket_->skip(socket_->bytesAvailable());
        if (yielding_)
            budget_->Offer(*this);
        socket_->write(Refusal(code));
        timer_.start(Parting);
    }

    /// Whether bytes of the connection wait in the system, unread.
    bool HasWaitingBytes() const
    {
        int waiting = 0;
        return ioctl(static_cast<int>(socket_->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
    }

    /// Lets the share go at once, for a request that is arriving. The HTTP layer lets go of the request as soon as
    /// the connection is gone.
    void GiveWay()
    {
        budget_->Withdraw(*this);
        budget_->Give(std::exchange(charged_, 0));
        if (!refused_) {
            refused_ = true;
            socket_->write(Refusal(503));
            socket_->flush();
        }
        socket_->abort();
    }

    static QByteArray Refusal(int code)
    {
        const bool busy = code == 503;
        const Reply reply = Reply::Status("error", busy ? "The server is busy." : "The request is too large.", code);
        const char* reason = busy          ? " Service Unavailable"
                             : code == 414 ? " URI Too Long"
                             : code == 431 ? " Request Header Fields Too Large"
                                           : " Payload Too Large";
        return "HTTP/1.1 " + QByteArray::number(code) + reason + "\r\nContent-Type: " + reply.ContentType +
               "\r\nContent-Length: " + QByteArray::number(reply.Body.size()) + "\r\nConnection: close\r\n\r\n" +
               reply.Body;
    }

    QTcpSocket* socket_;
    qsizetype maxBodyBytes_;
    std::chrono::milliseconds idleTimeout_;
    std::shared_ptr<BodyBudget> budget_;
    QTimer timer_;
    /// The head so far, until it is complete.
    QByteArray headBytes_;
    std::optional<Head> head_;
    qint64 unanswered_ = 0;
    /// What this connection holds of the body budget.
    qint64 charged_ = 0;
    /// Its place among those that may give way.
    BodyBudget::Place yielding_;
    bool handed_ = false;
    /// Whether the bytes of the request so far are kept from the HTTP layer.
    bool holding_ = false;
    /// The share that a large request waits for, or 0.
    qint64 waitingFor_ = 0;
    /// Its place among those that wait.
    BodyBudget::Place queued_;
    bool refused_ = false;
    bool closing_ = false;
};

bool HttpsListener::BodyBudget::Take(const Guard& taker, qint64 more, qint64 total)
{
    if (!Fits(more, total)) {
        qint64 yielding = 0;
        for (const Guard* guard : yielding_)
            yielding += guard == &taker ? 0 : guard->charged_;
        if (!Fits(more - yielding, total))
            return false;
        // One whose next bytes already wait has not stalled: the server has not come to them yet. A save that waits
        // so between its pieces may have gone longer without a byte than bodies that have stalled.
        for (const bool stalledOnly : {true, false}) {
            for (auto next = yielding_.begin(); next != yielding_.end() && !Fits(more, total);) {
                Guard* guard = *next++;
                if (guard != &taker && !(stalledOnly && guard->HasWaitingBytes()))
                    guard->GiveWay();
            }
        }
    }
    free_ -= more;
    return true;
}

void HttpsListener::BodyBudget::Enter(Guards& guards, Place& place, Guard& guard, bool front)
{
    Leave(guards, place);
    place = guards.insert(front ? guards.begin() : guards.end(), &guard);
}

void HttpsListener::BodyBudget::Leave(Guards& guards, Place& place)
{
    if (place)
        guards.erase(*std::exchange(place, std::nullopt));
}

void HttpsListener::BodyBudget::Heard(Guard& guard)
{
    Enter(yielding_, guard.yielding_, guard, false);
}

void HttpsListener::BodyBudget::Offer(Guard& guard)
{
    Enter(yielding_, guard.yielding_, guard, true);
}

void HttpsListener::BodyBudget::Withdraw(Guard& guard)
{
    Leave(yielding_, guard.yielding_);
}

HttpsListener::BodyBudget::BodyBudget()
{
    trimming_.setSingleShot(true);
#ifdef __GLIBC__
    trimming_.callOnTimeout([] { malloc_trim(0); });
#endif
}

void HttpsListener::BodyBudget::Queue(Guard& guard)
{
    Enter(waiting_, guard.queued_, guard, false);
}

void HttpsListener::BodyBudget::Dequeue(Guard& guard)
{
    Leave(waiting_, guard.queued_);
}

void HttpsListener::BodyBudget::LetIn()
{
    // Taking a share may make small requests give way, which gives their shares back.
    if (std::exchange(lettingIn_, true))
        return;
    while (!waiting_.empty()) {
        Guard& guard = *waiting_.front();
        if (!Take(guard, guard.waitingFor_, guard.waitingFor_))
            break;
        Dequeue(guard);
        guard.GoOn();
    }
    lettingIn_ = false;
}

void HttpsListener::BodyBudget::Give(qint64 bytes)
{
    free_ += bytes;
    if (bytes > 0)
        LetIn();
    if (bytes > 0 && !trimming_.isActive())
        trimming_.start(std::chrono::seconds(1));
}

HttpsListener::HttpsListener() : budget_(std::make_shared<BodyBudget>()) {}
HttpsListener::~HttpsListener() = default;

quint16 HttpsListener::Open(quint16 port, const QString& tlsFolder)
{
    auto listening = std::make_unique<TlsServer>();
    listening->setSslConfiguration(LoadTls(tlsFolder));
    // Connections still in their handshake count as pending, so a few silent ones would hold up all others.
    listening->setMaxPendingConnections(MaxPendingConnections);
    // The system's queue of new connections is short unless it is asked for: a full one drops what arrives, and the
    // client tries again only after a second or more.
    listening->setListenBacklogSize(MaxPendingConnections);
    listening->onConnection = [this](QTcpSocket* socket) { new Guard(socket, maxBodyBytes, idleTimeout, budget_); };
    if (!listening->listen(QHostAddress::LocalHost, port)) {
        const bool taken = listening->serverError() == QAbstractSocket::AddressInUseError;
        const QString reason = taken ? "another program is using it" : listening->errorString();
        throw std::runtime_error(QString("Cannot listen on port %1: %2.").arg(port).arg(reason).toStdString());
    }
    // New connections take the system's buffer for what arrives from here, before their handshake, when the client
    // learns how much it may send ahead. The TLS layer reads all that has arrived in one piece, and keeps a buffer of
    // the largest piece for as long as the connection lasts.
    const int receiveBufferBytes = ReceiveBufferBytes;
    setsockopt(static_cast<int>(listening->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes,
               sizeof receiveBufferBytes);

    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
            const QString path = RoutePath(socket->requestUrl());
            QTcpSocket* transport = TakeUpgraded(*socket);
            onSocket(path, std::move(socket), transport);
        }
    });
    const quint16 boundPort = listening->serverPort();
    bind(listening.release());
    return boundPort;
}

bool HttpsListener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = RoutePath(request.url());
    Guard* guard = Guard::Of(*socket);
    if (guard)
        guard->Handed();
    // Qt completes the handshake itself when an upgrade is accepted and nothing has been written.
    if (request.value("Upgrade").toLower() == "websocket") {
        const bool accepted = hasSocket(path);
        if (accepted) {
            if (guard)
                guard->Release();
            upgraded_.emplace_back(socket);
        }
        return accepted;
    }

    const Reply reply = onRequest(path, request);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.Code));
    responder.writeHeader("Content-Type", reply.ContentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.Body.size()));
    for (const auto& [name, value] : reply.Headers)
        responder.writeHeader(name, value);
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : reply.Body);
    // The HTTP layer keeps an answered request, body and all, until it next hears from the connection; a game may keep
    // its connection open and quiet for a long while. Told now, it lets go, and the request's share comes back.
    QMetaObject::invokeMethod(
        socket, [socket] { emit socket->readyRead(); }, Qt::QueuedConnection);
    return true;
}

/// Qt hands over a WebSocket without the connection under it. On the loopback address, the client's port tells the
/// open connections apart.
QTcpSocket* HttpsListener::TakeUpgraded(const QWebSocket& socket)
{
    std::erase_if(upgraded_, [](const auto& transport) { return !transport; });
    const auto found = std::ranges::find_if(upgraded_, [&](const auto& transport) {
        return transport->peerPort() == socket.peerPort() && transport->peerAddress() == socket.peerAddress();
    });
    if (found == upgraded_.end())
        return nullptr;
    QTcpSocket* transport = *found;
    upgraded_.erase(found);
    return transport;
}

void HttpsListener::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace corvana::server
