#include "server/SocketChannel.h"

#include "base/Log.h"
#include "server/Reply.h"
#include "server/Store.h"

#include <QPointer>
#include <QSslSocket>
#include <QWebSocket>

#include <algorithm>

namespace corvana::server {

namespace {

/// The bytes that the connection has taken and not yet handed to the system, encrypted or not.
qint64 Unsent(const QTcpSocket* transport)
{
    if (!transport)
        return 0;
    const auto* tls = qobject_cast<const QSslSocket*>(transport);
    return transport->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
}

} // namespace

SocketChannel::SocketChannel(Store& store) : store_(store) {}

SocketChannel::~SocketChannel()
{
    for (const auto& connection : connections_) {
        connection->Socket->disconnect(this);
        connection->Socket->abort();
    }
}

void SocketChannel::Accept(std::unique_ptr<QWebSocket> socket, QTcpSocket* transport)
{
    Connection* connection = connections_.emplace_back(std::make_unique<Connection>()).get();
    connection->Socket = socket.release();
    connection->Transport = transport;
    connection->Socket->setParent(this);
    connection->Socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
    connection->Socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);

    connect(connection->Socket, &QWebSocket::disconnected, this, [this, connection] { Forget(connection); });
    connect(connection->Socket, &QWebSocket::textMessageReceived, this, [this, connection](const QString& text) {
        if (onFrame)
            Attempt([&] { onFrame(*connection, Request::FromJson(text)); });
    });
    if (onOpen)
        Attempt([&] { onOpen(*connection); });
}

void SocketChannel::Send(const Connection& connection, const Json& frame)
{
    SendWhere(frame, [&](const Connection& other) { return &other == &connection; });
}

void SocketChannel::SendTo(const QString& userId, const Json& frame)
{
    SendWhere(frame, [&](const Connection& other) { return !userId.isEmpty() && other.UserId == userId; });
}

void SocketChannel::SendToPlayers(const Json& frame)
{
    SendWhere(frame, [](const Connection& other) { return !other.UserId.isEmpty(); });
}

void SocketChannel::SendToAll(const Json& frame)
{
    SendWhere(frame, [](const Connection&) { return true; });
}

bool SocketChannel::IsOnline(const QString& userId) const
{
    return std::ranges::any_of(connections_, [&](const auto& connection) { return connection->UserId == userId; });
}

void SocketChannel::SendWhere(const Json& frame, const std::function<bool(const Connection&)>& chosen)
{
    const QString text = frame.Write();
    Require(text.toUtf8().size() <= MaxMessageBytes, "The message is too large.", 413);

    std::vector<std::pair<QPointer<QWebSocket>, QPointer<QTcpSocket>>> receivers;
    for (const auto& connection : connections_) {
        if (chosen(*connection))
            receivers.emplace_back(connection->Socket, connection->Transport);
    }
    store_.AfterCommit([receivers, text] {
        for (const auto& [receiver, transport] : receivers) {
            if (!receiver)
                continue;
            receiver->sendTextMessage(text);
            if (Unsent(transport) > MaxUnsentBytes) {
                Log::Warning("A socket whose client did not read its messages was closed.");
                receiver->abort();
            }
        }
    });
}

void SocketChannel::Attempt(const std::function<void()>& work)
{
    try {
        store_.Transaction(work);
    } catch (const std::exception& error) {
        Log::Warning(QString("A socket frame was dropped: %1").arg(error.what()));
    }
}

void SocketChannel::Forget(const Connection* connection)
{
    connection->Socket->disconnect(this);
    connection->Socket->deleteLater();
    std::erase_if(connections_, [&](const auto& other) { return other.get() == connection; });
}

} // namespace corvana::server
