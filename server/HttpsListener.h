#pragma once

#include "server/Reply.h"

#include <QAbstractHttpServer>

#include <functional>

namespace corvana::server {

/// The server's one port: it speaks TLS on the loopback address and hands over requests and new WebSockets.
class HttpsListener : public QAbstractHttpServer {
public:
    std::function<Reply(const QString& path, const QHttpServerRequest&)> onRequest;
    std::function<bool(const QString& path)> hasSocket;
    std::function<void(const QString& path, std::unique_ptr<QWebSocket>)> onSocket;

    /// Gives the port. Throws std::runtime_error with a sentence for the person who started the server.
    quint16 Open(quint16 port, const QString& tlsFolder);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
};

} // namespace corvana::server
