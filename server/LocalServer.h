#pragma once

#include "base/DateTime.h"
#include "server/Reply.h"
#include "server/Request.h"
#include "server/SocketChannel.h"
#include "server/Store.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace corvana::server {

class HttpsListener;
struct HttpMessage;

struct ServerOptions {
    /// 0 picks a free one.
    quint16 Port = 0;
    QString DataFolder;
    /// Holds cert.pem and key.pem; by default the folder tls/ beside the program's own.
    QString TlsFolder;
    /// The present moment in UTC; by default the system's.
    std::function<DateTime()> Now;
    /// An HTTP connection that completes no request for this long is closed.
    std::chrono::milliseconds IdleTimeout{30'000};
    /// Beyond this many open WebSockets, an upgrade is answered 503.
    int MaxSockets = 5000;
    /// Places for connections in their TLS handshake.
    int MaxHandshakes = 1000;
    /// A connection whose handshake takes longer is closed.
    std::chrono::milliseconds HandshakeTime{5000};
    /// The files that the server may have open, connections included; 0 for as many as the system lets it.
    int MaxFiles = 0;
};

/// The game server for this machine: HTTPS and WebSockets on one loopback port, over one store.
///
/// A feature is one file in routes/ that creates its tables and adds its routes:
///
///     server.Post("v1/Friend/CheckInvitations.php", [&store](const Request& request) {
///         return Reply::Success(store.Number("SELECT COUNT(*) FROM invitations WHERE receiverID = ?",
///         request.UserId()));
///     });
///
/// A route runs inside one transaction and is answered after the commit. If it throws, nothing has changed: a
/// Refusal is answered with its 4xx, anything else with 500.
class LocalServer {
public:
    using Route = std::function<Reply(const Request&)>;

    /// Opens the store and adds every route. Throws std::runtime_error when the data folder cannot be used.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();
    Q_DISABLE_COPY_MOVE(LocalServer)

    /// On failure, Error() says why in one sentence.
    bool Listen();
    quint16 Port() const { return port_; }
    const QString& Error() const { return error_; }

    Store& GetStore() { return store_; }
    DateTime Now() const { return options_.Now(); }
    const QString& DataFolder() const { return options_.DataFolder; }
    /// A value of settings.ini in the data folder, which is optional and read afresh each time.
    QVariant Setting(const QString& key, const QVariant& fallback = {}) const;

    /// Paths have no leading slash. A later route replaces an earlier one; Get serves HEAD too.
    void Get(const QString& path, Route route) { getRoutes_[path] = std::move(route); }
    void Post(const QString& path, Route route) { postRoutes_[path] = std::move(route); }
    /// The WebSockets of a path, which is served from the first call on.
    SocketChannel& Socket(const QString& path);
    /// The chat sockets, each bound to the account that registered on it.
    SocketChannel& Chat() { return Socket("ws/"); }

    /// Adds a statement to those that erase an account; `?1` is its id.
    void OnDeleteAccount(const Sql& statement) { accountErasers_.push_back(statement); }
    void DeleteAccount(const QString& userId);

private:
    Reply Answer(const QString& path, const HttpMessage& request);
    const Route& FindRoute(const QString& path, const HttpMessage& request) const;

    ServerOptions options_;
    Store store_;
    std::map<QString, Route> getRoutes_;
    std::map<QString, Route> postRoutes_;
    std::vector<Sql> accountErasers_;
    std::unique_ptr<HttpsListener> listener_;
    std::map<QString, SocketChannel> sockets_;
    quint16 port_ = 0;
    QString error_;
};

} // namespace corvana::server
