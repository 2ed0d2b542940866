#include "server/LocalServer.h"

#include "base/Log.h"
#include "server/HttpsListener.h"
#include "server/routes/Routes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHttpServerRequest>
#include <QSettings>
#include <QWebSocket>

namespace corvana::server {

namespace {

constexpr qsizetype MaxBodyBytes = 8 * 1024 * 1024;

ServerOptions WithDefaults(ServerOptions options)
{
    if (options.TlsFolder.isEmpty())
        options.TlsFolder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../tls");
    if (!options.Now)
        options.Now = [] { return DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch()); };
    return options;
}

QString StoreFileIn(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the data folder " + folder.toStdString() + ".");
    return folder + "/corvana.sqlite";
}

Request ReadRequest(const QHttpServerRequest& request)
{
    const QByteArray body = request.body();
    Require(body.size() <= MaxBodyBytes, "The request is too large.", 413);

    const QByteArray contentType = request.value("Content-Type");
    const bool isMultipart = contentType.toLower().startsWith("multipart/form-data");
    Form fields = ParseUrlEncoded(request.url().query(QUrl::FullyEncoded).toUtf8());
    fields.insert(isMultipart ? ParseMultipart(contentType, body) : ParseUrlEncoded(body));
    return Request(std::move(fields));
}

} // namespace

LocalServer::LocalServer(ServerOptions options)
    : options_(WithDefaults(std::move(options))), store_(StoreFileIn(options_.DataFolder))
{
    store_.Transaction([this] { AddRoutes(*this); });
}

LocalServer::~LocalServer() = default;

bool LocalServer::Listen()
{
    listener_ = std::make_unique<HttpsListener>();
    listener_->maxBodyBytes = MaxBodyBytes;
    listener_->idleTimeout = options_.IdleTimeout;
    listener_->onRequest = std::bind_front(&LocalServer::Answer, this);
    listener_->hasSocket = [this](const QString& path) { return sockets_.contains(path); };
    listener_->onSocket = [this](const QString& path, std::unique_ptr<QWebSocket> socket, QTcpSocket* transport) {
        Socket(path).Accept(std::move(socket), transport);
    };
    try {
        port_ = listener_->Open(options_.Port, options_.TlsFolder);
        return true;
    } catch (const std::runtime_error& error) {
        error_ = error.what();
        return false;
    }
}

QVariant LocalServer::Setting(const QString& key, const QVariant& fallback) const
{
    return QSettings(options_.DataFolder + "/settings.ini", QSettings::IniFormat).value(key, fallback);
}

SocketChannel& LocalServer::Socket(const QString& path)
{
    return sockets_.try_emplace(path, store_).first->second;
}

void LocalServer::DeleteAccount(const QString& userId)
{
    for (const Sql& statement : accountErasers_)
        store_.Execute(statement, userId);
}

Reply LocalServer::Answer(const QString& path, const QHttpServerRequest& request)
{
    try {
        const Route route = FindRoute(path, request);
        const Request fields = ReadRequest(request);
        Reply reply;
        store_.Transaction([&] { reply = route(fields); });
        return reply;
    } catch (const Refusal& refusal) {
        return Reply::Status("error", refusal.what(), refusal.Code);
    } catch (const std::exception& error) {
        Log::Error(QString("%1 failed: %2").arg(path, error.what()));
        return Reply::Status("error", "The server failed.", 500);
    }
}

const LocalServer::Route& LocalServer::FindRoute(const QString& path, const QHttpServerRequest& request) const
{
    using Method = QHttpServerRequest::Method;
    const Method method = request.method();
    if (method == Method::Post && postRoutes_.contains(path))
        return postRoutes_.at(path);
    if ((method == Method::Get || method == Method::Head) && getRoutes_.contains(path))
        return getRoutes_.at(path);

    Require(!sockets_.contains(path), "This path is for WebSockets.");
    Require(!getRoutes_.contains(path) && !postRoutes_.contains(path), "This path takes another method.", 405);
    throw Refusal("There is no such path.", 404);
}

} // namespace corvana::server
