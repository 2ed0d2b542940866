#pragma once

#include "server/Reply.h"

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace corvana::server {

/// The server's one port: it speaks TLS on the loopback address and hands over requests and new WebSockets.
class HttpsListener : public QAbstractHttpServer {
public:
    /// Beyond this many connections in their handshake or not yet taken up, new ones wait.
    static constexpr int MaxPendingConnections = 1000;
    /// What each connection's system buffer holds of what arrives; the system doubles it for its own bookkeeping.
    static constexpr int ReceiveBufferBytes = 8192;

    HttpsListener();
    ~HttpsListener() override;

    qsizetype maxBodyBytes = 0;
    std::chrono::milliseconds idleTimeout{};
    std::function<Reply(const QString& path, const QHttpServerRequest&)> onRequest;
    std::function<bool(const QString& path)> hasSocket;
    /// Also gives the connection under the socket.
    std::function<void(const QString& path, std::unique_ptr<QWebSocket>, QTcpSocket*)> onSocket;

    /// Gives the port. Throws std::runtime_error with a sentence for the person who started the server.
    quint16 Open(quint16 port, const QString& tlsFolder);

protected:
    class BodyBudget;
    class Guard;

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QTcpSocket* TakeUpgraded(const QWebSocket& socket);

    /// Shared with the connections, which may outlive the listener for a moment.
    std::shared_ptr<BodyBudget> budget_;
    /// Connections whose upgrade has been accepted, until their WebSocket appears.
    std::vector<QPointer<QTcpSocket>> upgraded_;
};

} // namespace corvana::server
