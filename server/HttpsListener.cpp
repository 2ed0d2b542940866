#include "server/HttpsListener.h"

#include "server/TlsSocket.h"

#include <QTcpServer>

#include <sys/resource.h>
#include <sys/socket.h>

namespace corvana::server {

namespace {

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

} // namespace

class HttpsListener::Server : public QTcpServer {
public:
    explicit Server(HttpsListener& listener) : listener_(listener) {}

protected:
    void incomingConnection(qintptr descriptor) override { listener_.Accept(descriptor); }

private:
    HttpsListener& listener_;
};

/// A connection's TLS handshake, counted from its start until it is done or the connection has gone, which also
/// happens when it takes too long.
class HttpsListener::Handshake : public QObject {
public:
    Handshake(TlsSocket* socket, HttpsListener& listener) : QObject(socket), listener_(listener)
    {
        ++listener_.handshakes_;
        timer_.setSingleShot(true);
        timer_.callOnTimeout(this, [socket] { socket->deleteLater(); });
        timer_.start(listener_.handshakeTime);
        socket->onGone = [socket] { socket->deleteLater(); };
        socket->onEncrypted = [this, socket] {
            socket->onGone = nullptr;
            socket->onEncrypted = nullptr;
            End();
            new HttpConnection(socket, listener_.service, listener_.budget_);
            deleteLater();
        };
    }

    ~Handshake() override { End(); }

private:
    void End()
    {
        if (std::exchange(ended_, true))
            return;
        timer_.stop();
        --listener_.handshakes_;
        listener_.AcceptWhileThereIsRoom();
    }

    HttpsListener& listener_;
    QTimer timer_;
    bool ended_ = false;
};

HttpsListener::HttpsListener()
{
    service.hasRoomForSocket = [this] { return sockets_ < maxSockets; };
}

HttpsListener::~HttpsListener()
{
    stopping_ = true;
    server_.reset();
}

quint16 HttpsListener::Open(quint16 port, const QString& tlsFolder)
{
    tls_ = std::make_unique<TlsContext>(tlsFolder);
    maxConnections_ = MaxConnections(maxFiles);
    server_ = std::make_unique<Server>(*this);
    // The system's queue of new connections is short unless it is asked for: a full one drops what arrives, and the
    // client tries again only after a second or more.
    server_->setListenBacklogSize(ListenBacklog);
    if (!server_->listen(QHostAddress::LocalHost, port)) {
        const bool taken = server_->serverError() == QAbstractSocket::AddressInUseError;
        const QString reason = taken ? "another program is using it" : server_->errorString();
        server_.reset();
        throw std::runtime_error(QString("Cannot listen on port %1: %2.").arg(port).arg(reason).toStdString());
    }
    // New connections take the system's buffer for what arrives from here, before their handshake, when the client
    // learns how much it may send ahead.
    const int receiveBufferBytes = ReceiveBufferBytes;
    setsockopt(static_cast<int>(server_->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes,
               sizeof receiveBufferBytes);
    // A socket is counted from its upgrade until it has gone, wherever it lives meanwhile.
    auto onSocket = std::move(service.onSocket);
    service.onSocket = [this, onSocket = std::move(onSocket)](const QString& path, TlsSocket* socket) {
        ++sockets_;
        QObject::connect(socket, &QObject::destroyed, server_.get(), [this] { --sockets_; });
        onSocket(path, socket);
    };
    return server_->serverPort();
}

void HttpsListener::Accept(qintptr descriptor)
{
    auto* socket = new TlsSocket(static_cast<int>(descriptor), *tls_, unsent_, server_.get());
    ++connections_;
    QObject::connect(socket, &QObject::destroyed, server_.get(), [this] {
        --connections_;
        // What its TLS layer held is free now.
        budget_.TrimSoon();
        AcceptWhileThereIsRoom();
    });
    new Handshake(socket, *this);
    AcceptWhileThereIsRoom();
}

void HttpsListener::AcceptWhileThereIsRoom()
{
    if (stopping_ || !server_)
        return;
    if (handshakes_ < maxHandshakes && connections_ < maxConnections_)
        server_->resumeAccepting();
    else
        server_->pauseAccepting();
}

} // namespace corvana::server
