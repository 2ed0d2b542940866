#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "server/UnsentBudget.h"

#include <functional>
#include <vector>

class QSocketNotifier;
struct bio_st;
struct ssl_ctx_st;
struct ssl_st;

namespace corvana::server {

/// The server's certificate and TLS settings, made once and shared by every connection: made for each connection
/// instead, they cost more than the rest of its handshake together.
class TlsContext {
public:
    /// Reads cert.pem and key.pem of the folder. Throws std::runtime_error with a sentence for the person who started
    /// the server.
    explicit TlsContext(const QString& folder);
    ~TlsContext();
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;

    ssl_ctx_st* Handle() const { return context_; }

private:
    ssl_ctx_st* context_ = nullptr;
};

/// One accepted connection that speaks TLS, from its client hello on. Once its handshake is done it reads from the
/// system only what it is asked for, so what has not been asked for waits in the system's buffer, and it keeps no
/// buffer of its own while the connection is quiet.
///
/// What waits to be sent is kept within the budget of unsent bytes, which may let the connection go: as if it had
/// ended, onGone is told.
class TlsSocket : public QObject, private UnsentBudget::Holder {
public:
    /// Takes the descriptor of a connection that has just been accepted. The handshake begins with the first byte of a
    /// client hello; anything else closes the connection.
    TlsSocket(int descriptor, const TlsContext& context, UnsentBudget& unsent, QObject* parent = nullptr);
    ~TlsSocket() override;
    TlsSocket(const TlsSocket&) = delete;
    TlsSocket& operator=(const TlsSocket&) = delete;

    /// Once, when the handshake is done.
    std::function<void()> onEncrypted;
    /// Each time a message of the client's handshake has arrived whole, while the handshake is not done.
    std::function<void()> onHandshakeStep;
    /// More may be read. It is not said again until a read has found nothing more, or Listen is called.
    std::function<void()> onReadyRead;
    /// Once, a moment after the connection has ended, failed, been let go by the budget of unsent bytes, or been closed
    /// by DisconnectFromHost; not after Abort.
    std::function<void()> onGone;
    /// The system has taken some of what was written; BytesToWrite says how much is left.
    std::function<void()> onWritten;

    /// False once the connection has ended or been closed.
    bool IsOpen() const { return state_ != State::Closed; }
    int Descriptor() const { return descriptor_; }
    /// In its handshake, and nothing that its client has sent waits to be read: the handshake waits for the client.
    bool AwaitsClient() const;

    /// What waits to be read, decrypted and not: at least as much as a read would give now.
    qint64 BytesAvailable() const;
    /// At most `most` bytes, as many as there are now.
    QByteArray Read(qint64 most);
    /// Nothing more is asked for now: onReadyRead says when something arrives, and onGone when the connection has
    /// ended.
    void Listen();
    /// Drops what there is to read now, and listens.
    void Skip();
    /// Sent a moment from now, with whatever else is written meanwhile.
    void Write(QByteArrayView bytes);
    /// The same; bytes of a large piece are not copied, and are counted once however many connections send them.
    void Write(const QByteArray& bytes);
    /// Written and not yet handed to the system.
    qint64 BytesToWrite() const { return unsent_; }
    /// Sends what has been written, says goodbye, and closes.
    void DisconnectFromHost();
    /// Closes at once.
    void Abort();

private:
    enum class State { Hello, Handshake, Encrypted, Closed };

    /// Bytes to send, the connection's own or shared with others.
    struct Piece {
        QByteArray Bytes;
        bool Shared = false;
    };

    void LetGo() override;
    void Readable();
    void Writable();
    void BeginHandshake();
    void Handshake();
    void FlushSoon();
    void Flush();
    /// Waits for what an operation of the TLS layer that did not go through needs, or ends a connection that failed.
    void Await(int result);
    /// Closes the connection and, unless it was let go on purpose, says so.
    void End(bool tell);

    /// What the TLS layer reads, from the system or from what was read ahead of it.
    static int ReadForTls(bio_st* reading, char* bytes, int size);
    static long ControlReading(bio_st* reading, int command, long number, void* pointer);
    /// Sees each record's header that arrives in the handshake, and each of the client's messages once it is whole.
    static void Heard(int writing, int version, int type, const void* bytes, std::size_t size, ssl_st* ssl, void* self);

    int descriptor_;
    ssl_st* ssl_ = nullptr;
    ssl_ctx_st* context_;
    State state_ = State::Hello;
    QSocketNotifier* reading_;
    QSocketNotifier* writing_;
    UnsentBudget& unsentBudget_;
    std::vector<Piece> out_;
    /// Of the first piece, what has been handed to the system.
    qsizetype sent_ = 0;
    qint64 unsent_ = 0;
    bool flushing_ = false;
    bool closing_ = false;
    /// A read that found the TLS layer waiting to write.
    bool readWaitsForWrite_ = false;

    // Of the handshake.
    /// Read from the system ahead of the TLS layer, which has taken the first `aheadTaken_` bytes of it.
    QByteArray ahead_;
    qsizetype aheadTaken_ = 0;
    /// The records that the client has sent.
    int records_ = 0;
    /// The last record held part of a message, and was not full.
    bool partShort_ = false;
    /// The client cuts its handshake into more or smaller records than a client does: it gets no further.
    bool refused_ = false;
    bool stepped_ = false;
    bool atEnd_ = false;
};

} // namespace corvana::server
