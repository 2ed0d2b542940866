#pragma once

#include "server/BodySpool.h"
#include "server/HttpMessage.h"
#include "server/Reply.h"
#include "server/RequestBudget.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace corvana::server {

class TlsSocket;

/// What every connection of one listener answers to, and the limits that it keeps.
struct HttpService {
    qsizetype maxBodyBytes = 0;
    std::chrono::milliseconds idleTimeout{};
    std::function<Reply(const QString& path, const HttpMessage&)> onRequest;
    std::function<bool(const QString& path)> hasSocket;
    /// Whether another WebSocket may open now.
    std::function<bool()> hasRoomForSocket;
    /// Takes the connection, whose upgrade has been answered.
    std::function<void(const QString& path, TlsSocket*)> onSocket;
};

/// One client's connection, once its handshake is done: it reads each request itself, as its bytes arrive, within
/// the limits of the head and the body and the share that the budget gives it, and answers it. A large body waits on
/// disk until it is complete.
class HttpConnection : public QObject, private RequestBudget::Holder {
public:
    /// The request line and the headers, up to the blank line that ends them.
    static constexpr qsizetype MaxHeadBytes = 65'536;
    /// A body whose length is not declared, which the game never sends.
    static constexpr qsizetype MaxUnsizedBodyBytes = 65'536;
    /// What is read of a connection at a time.
    static constexpr qsizetype PieceBytes = 16'384;
    /// What is read of a connection in one turn of the server's loop, at most: the others have theirs in between.
    static constexpr qsizetype TurnBytes = 262'144;
    /// What may wait unsent of a connection's answers while it reads its next request: a client that does not read its
    /// answers is not read either, and what it sends meanwhile waits in the system.
    static constexpr qint64 MaxUnsentWhileReading = 65'536;
    /// What the system's buffer may hold of a large body that has been let in.
    static constexpr qsizetype MaxReadBytes = 1 << 20;
    /// What a head must gain to go forward, as a body must gain a step: a head is often shorter than a step.
    static constexpr qint64 HeadStepBytes = 64;
    /// How long a request may wait for room, after which it is answered 503.
    static constexpr std::chrono::seconds MaxWait{30};
    /// Asked to come back after this long when the server has no room.
    static constexpr int RetryAfterSeconds = 2;

    /// Becomes the socket's child.
    HttpConnection(TlsSocket* socket, const HttpService& service, RequestBudget& budget, BodySpool& spool);
    ~HttpConnection() override;

private:
    class Parser;
    enum class State { Reading, Waiting, Closing };
    /// What parsing what has been read came to.
    enum class Parsed { Stopped, Answered, NeedsMore };

    Arrival Arriving() const override;
    void GiveWay() override;
    void GoOn() override;

    void Pump();
    /// Pumps in the next turn of the loop, once.
    void PumpSoon();
    /// Answers at most one request of what has been read.
    Parsed Parse();
    void Written();
    bool OnHead();
    bool Complete();
    bool Upgrade();
    /// Takes the bytes of a piece about to be read (`piece`), or of a body's share; waits when they do not fit.
    bool Take(qint64 bytes, bool large, bool piece);
    void GrowTheSystemBufferToTheShare();
    void Answer(const Reply& reply, bool keepAlive, bool headOnly = false,
                const std::vector<std::pair<QByteArray, QByteArray>>& extra = {});
    /// Answers with an error and closes, discarding whatever else arrives.
    void Refuse(int code, const QString& reason, bool retryLater = false,
                const std::vector<std::pair<QByteArray, QByteArray>>& extra = {});
    void Close();
    void TimedOut();
    /// The client has gone, or the connection has failed.
    void Lost();
    void Discard();

    TlsSocket* socket_;
    const HttpService& service_;
    RequestBudget& budget_;
    BodySpool& spool_;
    std::unique_ptr<Parser> parser_;
    /// Read and not yet parsed.
    QByteArray pending_;
    /// Of the request in progress: what has been parsed of it, and what of a large one's share has not arrived yet.
    qint64 requestBytes_ = 0;
    qint64 unreadShare_ = 0;
    /// Taken for bytes that have not been read yet.
    qint64 granted_ = 0;
    /// What the connection waits for, when it does.
    qint64 waitingFor_ = 0;
    bool waitingLarge_ = false;
    /// It waits for room to read more of what it has begun, rather than for its body's share.
    bool waitingForPiece_ = false;
    bool headDone_ = false;
    /// Whether it has said goodbye, and is let go at once the next time.
    bool closing_ = false;
    bool pumpQueued_ = false;
    State state_ = State::Reading;
    /// What the connection's system buffer for what arrives has been asked to hold.
    int systemBufferBytes_ = 0;
    QTimer timer_;
};

} // namespace corvana::server
