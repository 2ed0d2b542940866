#include "server/HttpsListener.h"

#include "server/TlsSocket.h"

#include <QDir>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::server {

namespace {

using Clock = std::chrono::steady_clock;

/// As many connections as the server may open files, but for those that it keeps for itself.
int MaxConnections(int maxFiles)
{
    rlimit files{};
    if (maxFiles <= 0 && getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        maxFiles = static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1'000'000));
    if (maxFiles <= 0)
        return 100'000;
    return std::max(16, maxFiles - HttpsListener::KeptDescriptors);
}

/// A socket that listens on the port of the loopback address, and the port. Throws std::runtime_error with a sentence
/// for the person who started the server.
std::pair<int, quint16> ListenOn(quint16 port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A port that a server has just left can be taken again at once.
    const int reuse = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // New connections take the system's buffer for what arrives from here, before their handshake, when the client
    // learns how much it may send ahead.
    const int receiveBufferBytes = HttpsListener::ReceiveBufferBytes;
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The system's queue of new connections is short unless it is asked for: a full one drops what arrives, and the
    // client tries again only after a second or more.
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(descriptor, HttpsListener::ListenBacklog) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        const int error = errno;
        if (descriptor >= 0)
            close(descriptor);
        const QString reason = error == EADDRINUSE ? "another program is using it" : std::strerror(error);
        throw std::runtime_error(QString("Cannot listen on port %1: %2.").arg(port).arg(reason).toStdString());
    }
    return {descriptor, ntohs(address.sin_port)};
}

/// Whether a new connection waits in the system's queue.
bool IsWaiting(int listening)
{
    pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, 0) == 1;
}

} // namespace

/// The listening socket, and the parent of every connection.
class HttpsListener::Server : public QObject {
public:
    explicit Server(int descriptor)
        : descriptor(descriptor), notifier(new QSocketNotifier(descriptor, QSocketNotifier::Read, this))
    {
    }
    ~Server() override
    {
        notifier->setEnabled(false);
        close(descriptor);
    }

    const int descriptor;
    QSocketNotifier* const notifier;
};

/// A connection's TLS handshake, counted from its start until it is done or the connection has gone, which also
/// happens when it takes too long.
class HttpsListener::Handshake : public QObject {
public:
    Handshake(TlsSocket* socket, HttpsListener& listener)
        : QObject(socket), socket_(socket), listener_(listener),
          place_(listener.handshakes_.insert(listener.handshakes_.end(), this))
    {
        timer_.setSingleShot(true);
        timer_.callOnTimeout(this, [socket] { socket->deleteLater(); });
        timer_.start(listener_.handshakeTime);
        socket->onGone = [socket] { socket->deleteLater(); };
        socket->onHandshakeStep = [this] {
            lastStep_ = Clock::now();
            listener_.handshakes_.splice(listener_.handshakes_.end(), listener_.handshakes_, place_);
        };
        socket->onEncrypted = [this, socket] {
            socket->onGone = nullptr;
            socket->onHandshakeStep = nullptr;
            socket->onEncrypted = nullptr;
            End();
            new HttpConnection(socket, listener_.service, listener_.budget_, *listener_.spool_);
            deleteLater();
        };
    }

    ~Handshake() override { End(); }

    TlsSocket* Socket() const { return socket_; }
    /// Its start, or the moment when the last message of its client's arrived whole.
    Clock::time_point LastStep() const { return lastStep_; }

private:
    void End()
    {
        if (std::exchange(ended_, true))
            return;
        timer_.stop();
        listener_.handshakes_.erase(place_);
        listener_.Resume();
    }

    TlsSocket* socket_;
    HttpsListener& listener_;
    std::list<Handshake*>::iterator place_;
    Clock::time_point lastStep_ = Clock::now();
    QTimer timer_;
    bool ended_ = false;
};

HttpsListener::HttpsListener()
{
    service.hasRoomForSocket = [this] { return sockets_ < maxSockets; };
    lookingAgain_.setSingleShot(true);
    lookingAgain_.callOnTimeout([this] { Resume(); });
}

HttpsListener::~HttpsListener()
{
    stopping_ = true;
    server_.reset();
}

quint16 HttpsListener::Open(quint16 port, const QString& tlsFolder)
{
    tls_ = std::make_unique<TlsContext>(tlsFolder);
    spool_.emplace(spoolFolder.isEmpty() ? QDir::tempPath() : spoolFolder, service.maxBodyBytes);
    maxConnections_ = MaxConnections(maxFiles);
    const auto [descriptor, listening] = ListenOn(port);
    server_ = std::make_unique<Server>(descriptor);
    QObject::connect(server_->notifier, &QSocketNotifier::activated, server_.get(), [this] { AcceptWaiting(); });
    // A socket is counted from its upgrade until it has gone, wherever it lives meanwhile.
    auto onSocket = std::move(service.onSocket);
    service.onSocket = [this, onSocket = std::move(onSocket)](const QString& path, TlsSocket* socket) {
        ++sockets_;
        QObject::connect(socket, &QObject::destroyed, server_.get(), [this] { --sockets_; });
        onSocket(path, socket);
    };
    return listening;
}

void HttpsListener::AcceptWaiting()
{
    // The system may hold thousands of new connections at once: each is taken only once there is room for it, so that
    // the descriptors kept for the server's own files stay free.
    while (!stopping_) {
        if (!HasRoom()) {
            if (!IsWaiting(server_->descriptor))
                return;
            if (!MakeRoom())
                return Pause();
        }
        const int descriptor = accept4(server_->descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            Accept(descriptor);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        // Out of files or memory, the connections wait until one has gone.
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            Pause();
        return;
    }
}

void HttpsListener::Accept(int descriptor)
{
    auto* socket = new TlsSocket(descriptor, *tls_, unsent_, server_.get());
    ++connections_;
    QObject::connect(socket, &QObject::destroyed, server_.get(), [this] {
        --connections_;
        // What its TLS layer held is free now.
        budget_.TrimSoon();
        Resume();
    });
    new Handshake(socket, *this);
}

bool HttpsListener::HasRoom() const
{
    return std::ssize(handshakes_) < maxHandshakes && connections_ < maxConnections_;
}

bool HttpsListener::MakeRoom()
{
    // Closed at once, since the connection that waits takes its descriptor.
    const Clock::time_point now = Clock::now();
    for (Handshake* handshake : handshakes_) {
        if (now - handshake->LastStep() < HandshakeStallsAfter)
            return false;
        if (handshake->Socket()->AwaitsClient()) {
            delete handshake->Socket();
            return true;
        }
    }
    return false;
}

void HttpsListener::Pause()
{
    server_->notifier->setEnabled(false);
    if (handshakes_.empty())
        return;
    // Until a connection has gone, or the handshake that has gone longest without a step has stalled.
    const auto due = std::chrono::ceil<std::chrono::milliseconds>(handshakes_.front()->LastStep() +
                                                                  HandshakeStallsAfter - Clock::now());
    lookingAgain_.start(std::clamp(due, LookAgainSoon, HandshakeStallsAfter));
}

void HttpsListener::Resume()
{
    if (stopping_ || !server_)
        return;
    lookingAgain_.stop();
    server_->notifier->setEnabled(true);
}

} // namespace corvana::server
