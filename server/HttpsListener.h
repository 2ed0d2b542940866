#pragma once

#include "server/BodySpool.h"
#include "server/HttpConnection.h"
#include "server/RequestBudget.h"
#include "server/UnsentBudget.h"

#include <QTimer>

#include <chrono>
#include <list>
#include <memory>
#include <optional>

namespace corvana::server {

class TlsContext;

/// The server's one port: it speaks TLS on the loopback address, takes new connections itself only while it has room
/// for them, counts the connections and handshakes under way, and hands each connection whose handshake is done to an
/// HttpConnection.
class HttpsListener {
public:
    /// What the system's queue of new connections holds beyond those that the server has taken.
    static constexpr int ListenBacklog = 4000;
    /// What each connection's system buffer holds of what arrives; the system doubles it for its own bookkeeping.
    static constexpr int ReceiveBufferBytes = 8192;
    /// Descriptors that are kept for the store and the files of the server.
    static constexpr int KeptDescriptors = 64;
    /// A handshake that has gone this long without a step, and waits for its client, has stalled: it gives way to a new
    /// connection when there is no room for that. A client answers each step of the server's at once.
    static constexpr std::chrono::milliseconds HandshakeStallsAfter{250};
    /// How soon the listener looks again for a stalled handshake when those that have gone long enough have bytes that
    /// wait to be read.
    static constexpr std::chrono::milliseconds LookAgainSoon{10};

    HttpsListener();
    ~HttpsListener();
    HttpsListener(const HttpsListener&) = delete;
    HttpsListener& operator=(const HttpsListener&) = delete;

    /// The routes and sockets that connections are answered from, and their limits; `hasRoomForSocket` is the
    /// listener's own.
    HttpService service;
    /// Beyond this many open WebSockets, an upgrade is answered 503.
    int maxSockets = 0;
    /// Places for connections in their handshake.
    int maxHandshakes = 0;
    /// A connection whose handshake takes longer is closed.
    std::chrono::milliseconds handshakeTime{};
    /// The files that the server may have open; 0 for as many as the system lets it.
    int maxFiles = 0;
    /// Where large bodies wait as they arrive; the system's folder for temporary files when empty.
    QString spoolFolder;

    /// Gives the port. Throws std::runtime_error with a sentence for the person who started the server.
    quint16 Open(quint16 port, const QString& tlsFolder);

private:
    class Server;
    class Handshake;

    /// Takes the new connections that the system holds, as long as there is room for them or a stalled handshake gives
    /// way to them.
    void AcceptWaiting();
    void Accept(int descriptor);
    bool HasRoom() const;
    /// Closes the handshake that has gone longest without a step, if it has stalled.
    bool MakeRoom();
    /// Takes no new connection until there may be room for it.
    void Pause();
    void Resume();

    std::unique_ptr<TlsContext> tls_;
    RequestBudget budget_;
    std::optional<BodySpool> spool_;
    UnsentBudget unsent_;
    /// The handshakes under way, the one that has gone longest without a step first.
    std::list<Handshake*> handshakes_;
    int connections_ = 0;
    int sockets_ = 0;
    int maxConnections_ = 0;
    bool stopping_ = false;
    QTimer lookingAgain_;
    /// Last, so that its connections go before what they use.
    std::unique_ptr<Server> server_;
};

} // namespace corvana::server
