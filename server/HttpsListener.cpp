#include "server/HttpsListener.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslEllipticCurve>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::server {

namespace {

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

/// The first byte of a TLS client hello.
constexpr char TlsHandshakeRecord = 0x16;

/// As many connections as the system lets the server open files, but for those that it keeps for itself.
int MaxConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return 100'000;
    return std::max<int>(16, static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1'000'000)) -
                                 HttpsListener::KeptDescriptors);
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
    Handshake(QSslSocket* socket, HttpsListener& listener) : QObject(socket), listener_(listener)
    {
        ++listener_.handshakes_;
        timer_.setSingleShot(true);
        timer_.callOnTimeout(this, [socket] { socket->abort(); });
        timer_.start(HandshakeTime);
        connect(socket, &QAbstractSocket::disconnected, this, [socket] { socket->deleteLater(); });
        connect(socket, &QAbstractSocket::errorOccurred, this, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        // The TLS layer is set up only once a client hello begins, since setting it up costs far more than a
        // connection that says nothing, or something else.
        connect(socket, &QIODevice::readyRead, this, [socket] {
            char first = 0;
            if (socket->mode() != QSslSocket::UnencryptedMode)
                return;
            if (socket->peek(&first, 1) != 1)
                return;
            if (first != TlsHandshakeRecord) {
                socket->abort();
                return;
            }
            socket->startServerEncryption();
        });
        connect(socket, &QSslSocket::encrypted, this, [this, socket] {
            socket->disconnect(this);
            End();
            new HttpConnection(socket, listener_.service, listener_.budget_);
            deleteLater();
        });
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
    tls_ = LoadTls(tlsFolder);
    maxConnections_ = MaxConnections();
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
    // learns how much it may send ahead. The TLS layer keeps a buffer of the largest piece that it has read for as
    // long as the connection lasts.
    const int receiveBufferBytes = ReceiveBufferBytes;
    setsockopt(static_cast<int>(server_->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes,
               sizeof receiveBufferBytes);
    // A socket is counted from its upgrade until it has gone, wherever it lives meanwhile.
    auto onSocket = std::move(service.onSocket);
    service.onSocket = [this, onSocket = std::move(onSocket)](const QString& path, QSslSocket* socket) {
        ++sockets_;
        QObject::connect(socket, &QObject::destroyed, server_.get(), [this] { --sockets_; });
        onSocket(path, socket);
    };
    return server_->serverPort();
}

void HttpsListener::Accept(qintptr descriptor)
{
    auto* socket = new QSslSocket(server_.get());
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        close(static_cast<int>(descriptor));
        return;
    }
    ++connections_;
    QObject::connect(socket, &QObject::destroyed, server_.get(), [this] {
        --connections_;
        // What its TLS layer held is free now.
        budget_.TrimSoon();
        AcceptWhileThereIsRoom();
    });
    socket->setSslConfiguration(tls_);
    socket->setReadBufferSize(HttpConnection::PieceBytes);
    new Handshake(socket, *this);
    AcceptWhileThereIsRoom();
}

void HttpsListener::AcceptWhileThereIsRoom()
{
    if (stopping_ || !server_)
        return;
    if (handshakes_ < MaxHandshakes && connections_ < maxConnections_)
        server_->resumeAccepting();
    else
        server_->pauseAccepting();
}

} // namespace corvana::server
