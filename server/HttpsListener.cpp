#include "server/HttpsListener.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QWebSocket>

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
    return tls;
}

} // namespace

quint16 HttpsListener::Open(quint16 port, const QString& tlsFolder)
{
    auto listening = std::make_unique<QSslServer>();
    listening->setSslConfiguration(LoadTls(tlsFolder));
    if (!listening->listen(QHostAddress::LocalHost, port)) {
        const bool taken = listening->serverError() == QAbstractSocket::AddressInUseError;
        const QString reason = taken ? "another program is using it" : listening->errorString();
        throw std::runtime_error(QString("Cannot listen on port %1: %2.").arg(port).arg(reason).toStdString());
    }

    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
            const QString path = RoutePath(socket->requestUrl());
            onSocket(path, std::move(socket));
        }
    });
    const quint16 boundPort = listening->serverPort();
    bind(listening.release());
    return boundPort;
}

bool HttpsListener::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = RoutePath(request.url());
    // Qt completes the handshake itself when an upgrade is accepted and nothing has been written.
    if (request.value("Upgrade").toLower() == "websocket")
        return hasSocket(path);

    const Reply reply = onRequest(path, request);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.Code));
    responder.writeHeader("Content-Type", reply.ContentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.Body.size()));
    for (const auto& [name, value] : reply.Headers)
        responder.writeHeader(name, value);
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : reply.Body);
    return true;
}

void HttpsListener::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace corvana::server
