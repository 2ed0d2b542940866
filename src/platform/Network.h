#pragma once

class QSslConfiguration;
class QUrl;

namespace corvana {

/// What HTTP and the sockets share: whether there is a connection, and whom to trust.
class Network {
public:
    /// A game server on this machine is always within reach.
    static bool IsReachable();
    /// While off, IsReachable() is false and every new request and connect fails.
    static void SetReachable(bool reachable);
    static bool IsSwitchedOff();

    static bool IsLoopback(const QUrl& url);
    /// The system's authorities, or for localhost the certificate that the build made.
    static QSslConfiguration TlsFor(const QUrl& url);
};

} // namespace corvana
