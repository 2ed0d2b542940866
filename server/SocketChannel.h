#pragma once

#include "base/Json.h"
#include "server/Request.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace corvana::server {

class Store;
class TlsSocket;
class WebSocketPeer;

/// The open WebSockets of one path. What is sent leaves only after the current transaction has been committed.
class SocketChannel : public QObject {
public:
    /// A longer message would make a game stop listening, so none is taken in or sent.
    static constexpr qsizetype MaxMessageBytes = 262'144;
    /// A socket that leaves more than this unsent, because its client does not read, is closed.
    static constexpr qint64 MaxUnsentBytes = 4 * 1024 * 1024;

    /// One client's socket, and the account that it has been bound to, if any.
    struct Connection {
        WebSocketPeer* Socket = nullptr;
        QString UserId;
    };

    explicit SocketChannel(Store& store);
    ~SocketChannel() override;

    /// Both run inside a transaction. A frame that is no JSON object, or that `onFrame` refuses, is dropped.
    std::function<void(Connection&)> onOpen;
    std::function<void(Connection&, const Request& frame)> onFrame;

    /// Takes a connection whose upgrade has been answered.
    void Accept(TlsSocket* upgraded);

    /// These throw a Refusal for a frame above the size limit.
    void Send(const Connection& connection, const Json& frame);
    /// To every socket bound to the account; nothing happens while the player is offline.
    void SendTo(const QString& userId, const Json& frame);
    /// To every socket bound to an account.
    void SendToPlayers(const Json& frame);
    void SendToAll(const Json& frame);

    bool IsOnline(const QString& userId) const;

private:
    void SendWhere(const Json& frame, const std::function<bool(const Connection&)>& chosen);
    void Attempt(const std::function<void()>& work);
    void Forget(const Connection* connection);

    Store& store_;
    std::vector<std::unique_ptr<Connection>> connections_;
};

} // namespace corvana::server
