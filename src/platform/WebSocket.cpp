#include "platform/WebSocket.h"

#include "platform/Network.h"
#include "platform/Platform.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

namespace corvana {
namespace {

constexpr int ConnectTimeoutMs = 20'000;
constexpr int CloseTimeoutMs = 5'000;

/// Also the parent of sockets that are still saying goodbye.
struct SocketsState : QObject {
    int Connecting = 0;
    Callback<QString, QString> OnSent;
    Callback<QString, QString> OnReceived;
};

SocketsState& Sockets()
{
    return Platform::State<SocketsState>();
}

bool HasFailed(const QWebSocket& socket)
{
    return socket.error() != QAbstractSocket::UnknownSocketError &&
           socket.error() != QAbstractSocket::RemoteHostClosedError;
}

} // namespace

WebSocket::WebSocket(QObject* parent) : QObject(parent) {}

WebSocket::~WebSocket()
{
    Abort();
}

void WebSocket::LimitMessages(qint64 bytes, QString error)
{
    maxMessageBytes_ = bytes;
    tooLargeError_ = std::move(error);
    if (socket_)
        socket_->setMaxAllowedIncomingMessageSize(bytes);
}

Task<QString> WebSocket::Connect(QString url)
{
    Abort();
    url_ = std::move(url);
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
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, &Sockets());
    socket_->setMaxAllowedIncomingMessageSize(maxMessageBytes_);
    if (address.scheme() == "wss")
        socket_->setSslConfiguration(Network::TlsFor(address));
    if (Network::IsLoopback(address))
        socket_->setProxy(QNetworkProxy::NoProxy);

    connect(socket_, &QWebSocket::connected, this, [this] { FinishConnect({}); });
    connect(socket_, &QWebSocket::disconnected, this, [this] { HandleEnd(); });
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (connecting_)
            HandleEnd();
    });
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        Sockets().OnReceived(url_, text);
        onMessage(text);
    });

    auto* deadline = new QTimer(socket_);
    deadline->setSingleShot(true);
    deadline->callOnTimeout(this, [this, socket = socket_] {
        if (socket == socket_ && connecting_)
            Drop("The connection timed out.");
    });
    deadline->start(ConnectTimeoutMs);
    socket_->open(address);
}

bool WebSocket::IsOpen() const
{
    return socket_ && !connecting_ && socket_->state() == QAbstractSocket::ConnectedState;
}

bool WebSocket::Send(const QString& text)
{
    if (!IsOpen())
        return false;
    socket_->sendTextMessage(text);
    Sockets().OnSent(url_, text);
    return true;
}

void WebSocket::Close(int status, const QString& reason)
{
    if (!IsOpen()) {
        Abort();
        return;
    }
    QWebSocket* socket = Detach();
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket] {
        if (HasFailed(*socket))
            onCloseFailed(socket->errorString());
    });
    QTimer::singleShot(CloseTimeoutMs, socket, &QObject::deleteLater);
    socket->close(static_cast<QWebSocketProtocol::CloseCode>(status), reason);
}

void WebSocket::Abort()
{
    Drop("The connection was cancelled.");
}

void WebSocket::Drop(const QString& connectError)
{
    if (QWebSocket* socket = Detach()) {
        socket->abort();
        socket->deleteLater();
    }
    FinishConnect(connectError);
}

QWebSocket* WebSocket::Detach()
{
    if (socket_)
        socket_->disconnect(this);
    return std::exchange(socket_, nullptr);
}

void WebSocket::FinishConnect(const QString& error)
{
    auto waiting = std::exchange(connecting_, std::nullopt);
    if (!waiting)
        return;
    // Later, so that the waiting code never runs inside Abort() or a destructor.
    const auto deliver = [source = *waiting, error] {
        --Sockets().Connecting;
        source.Finish(error);
    };
    QMetaObject::invokeMethod(&Sockets(), deliver, Qt::QueuedConnection);
}

void WebSocket::HandleEnd()
{
    const bool wasOpen = !connecting_;
    const int status = socket_->closeCode();
    const bool failed = HasFailed(*socket_);
    const QString error = socket_->errorString().isEmpty() ? "The connection was closed." : socket_->errorString();
    Drop(error);
    if (!wasOpen)
        return;

    const QPointer alive(this);
    if (status == QWebSocketProtocol::CloseCodeTooMuchData)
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
