/*
 * Ties the store, the routes and the HTTPS listener into one server. The constructor opens the
 * store and registers the routes; Listen then hands the listener its limits and callbacks, and the
 * port opens last. From there a plain request runs through Answer, which finds its route, gathers
 * its fields and runs the handler in a transaction, while an upgraded connection goes to the
 * channel of its path. Failures on the way to a reply are thrown, and Answer turns them into error
 * replies.
 */
#include "server/LocalServer.h"

#include "base/Log.h"
#include "server/HttpMessage.h"
#include "server/HttpsListener.h"
#include "server/routes/Routes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>

namespace corvana::server {

namespace {

// Shared by the listener, which gets it as its body limit, and ReadRequest: a body of exactly
// 8,388,608 bytes passes, one byte more is refused with 413.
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

Request ReadRequest(const HttpMessage& request)
{
    const QByteArray& body = request.Body;
    Require(body.size() <= MaxBodyBytes, "The request is too large.", 413);

    const QByteArray contentType = request.Header("Content-Type");
    const bool isMultipart = contentType.toLower().startsWith("multipart/form-data");
    // Fields of the query and of the body end up in one form, whatever the method, so a handler
    // cannot tell which of the two a field came from.
    Form fields = ParseUrlEncoded(request.Url.query(QUrl::FullyEncoded).toUtf8());
    fields.insert(isMultipart ? ParseMultipart(contentType, body) : ParseUrlEncoded(body));
    return Request(std::move(fields));
}

} // namespace

// options_ is declared before store_, so the defaults are filled in and the data folder exists by
// the time the store opens its file.
LocalServer::LocalServer(ServerOptions options)
    : options_(WithDefaults(std::move(options))), store_(StoreFileIn(options_.DataFolder))
{
    store_.Transaction([this] { AddRoutes(*this); });
}

LocalServer::~LocalServer() = default;

bool LocalServer::Listen()
{
    listener_ = std::make_unique<HttpsListener>();
    listener_->maxSockets = options_.MaxSockets;
    listener_->maxHandshakes = options_.MaxHandshakes;
    listener_->handshakeTime = options_.HandshakeTime;
    listener_->maxFiles = options_.MaxFiles;
    listener_->spoolFolder = options_.DataFolder;
    // Everything is set before Open, which sizes the body spool from these limits and wraps
    // onSocket to count sockets. hasRoomForSocket is left alone, since the listener has set its
    // own.
    HttpService& service = listener_->service;
    service.maxBodyBytes = MaxBodyBytes;
    service.idleTimeout = options_.IdleTimeout;
    service.onRequest = std::bind_front(&LocalServer::Answer, this);
    service.hasSocket = [this](const QString& path) { return sockets_.contains(path); };
    service.onSocket = [this](const QString& path, TlsSocket* connection) { Socket(path).Accept(connection); };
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
    // Constructs a channel only for a new path. Map nodes do not move, so the reference stays
    // valid as other paths are added.
    return sockets_.try_emplace(path, store_).first->second;
}

// Runs the statements in the order they were added and opens no transaction itself; called from a
// route, they share that route's.
void LocalServer::DeleteAccount(const QString& userId)
{
    for (const Sql& statement : accountErasers_)
        store_.Execute(statement, userId);
}

Reply LocalServer::Answer(const QString& path, const HttpMessage& request)
{
    try {
        // The lookup and the parsing come before the transaction, so an unknown path or an
        // oversized body never starts one.
        const Route route = FindRoute(path, request);
        const Request fields = ReadRequest(request);
        Reply reply;
        store_.Transaction([&] { reply = route(fields); });
        return reply;
    } catch (const Refusal& refusal) {
        // The client reads a refusal's own text, whereas the text of other exceptions goes only to
        // the log.
        return Reply::Status("error", refusal.what(), refusal.Code);
    } catch (const std::exception& error) {
        Log::Error(QString("%1 failed: %2").arg(path, error.what()));
        return Reply::Status("error", "The server failed.", 500);
    }
}

const LocalServer::Route& LocalServer::FindRoute(const QString& path, const HttpMessage& request) const
{
    const QByteArray& method = request.Method;
    if (method == "POST" && postRoutes_.contains(path))
        return postRoutes_.at(path);
    if ((method == "GET" || method == "HEAD") && getRoutes_.contains(path))
        return getRoutes_.at(path);

    Require(!sockets_.contains(path), "This path is for WebSockets.");
    // Reached when no handler fits the method: a POST to a path with only a GET route gets 405,
    // not 404.
    Require(!getRoutes_.contains(path) && !postRoutes_.contains(path), "This path takes another method.", 405);
    throw Refusal("There is no such path.", 404);
}

} // namespace corvana::server
