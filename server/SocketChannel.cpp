/*
 * Keeps the connections of one path and runs what their clients send as store transactions. Accept
 * ties a socket's callbacks to a Connection, whose frames pass through Attempt to onFrame. Every
 * send ends in SendWhere, which picks the receivers at once but leaves the sending to the store's
 * AfterCommit.
 */
#include "server/SocketChannel.h"

#include "base/Log.h"
#include "server/Reply.h"
#include "server/Store.h"
#include "server/WebSocketPeer.h"

#include <QPointer>

#include <algorithm>

namespace corvana::server {

SocketChannel::SocketChannel(Store& store) : store_(store) {}

SocketChannel::~SocketChannel()
{
    // onGone leads to Forget, which erases from connections_ and would upset this loop, so it is
    // cleared before the abort.
    for (const auto& connection : connections_) {
        connection->Socket->onGone = nullptr;
        connection->Socket->Abort();
    }
}

void SocketChannel::Accept(TlsSocket* upgraded)
{
    // The callbacks below keep this pointer: each Connection has its own allocation, so it stays
    // valid when the vector grows.
    Connection* connection = connections_.emplace_back(std::make_unique<Connection>()).get();
    connection->Socket = new WebSocketPeer(upgraded, this);
    connection->Socket->SetMaxMessageBytes(MaxMessageBytes);
    connection->Socket->SetMaxUnsentBytes(MaxUnsentBytes);
    connection->Socket->onGone = [this, connection] { Forget(connection); };
    connection->Socket->onText = [this, connection](const QString& text) {
        if (onFrame)
            Attempt([&] { onFrame(*connection, Request::FromJson(text)); });
    };
    if (onOpen)
        Attempt([&] { onOpen(*connection); });
}

void SocketChannel::Send(const Connection& connection, const Json& frame)
{
    SendWhere(frame, [&](const Connection& other) { return &other == &connection; });
}

void SocketChannel::SendTo(const QString& userId, const Json& frame)
{
    // Unbound sockets have an empty UserId, so an empty userId would otherwise reach all of them.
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
    // Counted in UTF-8 bytes, not in QString's units: 100,000 characters of three bytes each make
    // 300,000 and are refused.
    Require(text.toUtf8().size() <= MaxMessageBytes, "The message is too large.", 413);

    std::vector<QPointer<WebSocketPeer>> receivers;
    for (const auto& connection : connections_) {
        if (chosen(*connection))
            receivers.emplace_back(connection->Socket);
    }
    store_.AfterCommit([receivers, text] {
        // A socket may be deleted before the commit, and its QPointer is then null.
        for (const QPointer<WebSocketPeer>& receiver : receivers) {
            if (!receiver)
                continue;
            receiver->SendText(text);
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
    connection->Socket->onText = nullptr;
    // The socket's own callback leads here, so the socket must outlive this call.
    connection->Socket->deleteLater();
    std::erase_if(connections_, [&](const auto& other) { return other.get() == connection; });
}

} // namespace corvana::server
