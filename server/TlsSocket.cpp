#include "server/TlsSocket.h"

#include <QFile>
#include <QSocketNotifier>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvana::server {

namespace {

/// The first byte of a TLS client hello.
constexpr char HandshakeRecord = 0x16;
/// What is decrypted at a time, and read at a time during the handshake.
constexpr int ChunkBytes = 16'384;
/// A client's whole handshake takes a few records, the largest hellos of today's clients included, and each record of a
/// message but its last is full. A client that cuts its handshake into more or smaller ones gains nothing from it but
/// what it makes the server read.
constexpr int MaxHandshakeRecords = 8;

/// A way for the TLS layer to read a connection.
BIO_METHOD* NewReading(int (*read)(BIO*, char*, int), long (*control)(BIO*, int, long, void*))
{
    BIO_METHOD* reading = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "connection");
    BIO_meth_set_read(reading, read);
    BIO_meth_set_ctrl(reading, control);
    BIO_meth_set_create(reading, [](BIO* bio) {
        BIO_set_init(bio, 1);
        return 1;
    });
    return reading;
}

} // namespace

TlsContext::TlsContext(const QString& folder)
{
    // The TLS layer writes to connections whose client may have gone, which would end the server with a signal.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);

    context_ = SSL_CTX_new(TLS_server_method());
    const QByteArray certificate = QFile::encodeName(folder + "/cert.pem");
    const QByteArray key = QFile::encodeName(folder + "/key.pem");
    const bool loaded = context_ && SSL_CTX_use_certificate_chain_file(context_, certificate.constData()) == 1 &&
                        SSL_CTX_use_PrivateKey_file(context_, key.constData(), SSL_FILETYPE_PEM) == 1 &&
                        SSL_CTX_check_private_key(context_) == 1;
    ERR_clear_error();
    if (!loaded) {
        SSL_CTX_free(context_);
        throw std::runtime_error("There is no usable cert.pem and key.pem in " + folder.toStdString() + ".");
    }
    SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION);
    // Left to itself, the server agrees its keys on P-384, which has no fast implementation here: a handshake then
    // cost several times as much, and clients that open connection after connection kept saves waiting for seconds.
    SSL_CTX_set1_groups_list(context_, "X25519:P-256");
    // Sessions to resume are kept by the clients, in the tickets that the server sends them, not by the server for
    // clients that may never come back. The ticket also answers the end of the client's handshake at once: a client's
    // system holds its first request back until that has been acknowledged, which the server's system, with nothing to
    // send, does only 40 ms later.
    SSL_CTX_set_session_cache_mode(context_, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(context_, 1);
    SSL_CTX_set_options(context_, SSL_OP_NO_RENEGOTIATION);
    // A quiet connection gives its buffers back.
    SSL_CTX_set_mode(context_,
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
}

TlsContext::~TlsContext()
{
    SSL_CTX_free(context_);
}

TlsSocket::TlsSocket(int descriptor, const TlsContext& context, UnsentBudget& unsent, QObject* parent)
    : QObject(parent), descriptor_(descriptor), context_(context.Handle()),
      reading_(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
      writing_(new QSocketNotifier(descriptor, QSocketNotifier::Write, this)), unsentBudget_(unsent)
{
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
    // What is written goes out at once: it is gathered into one piece first. Otherwise an answer that follows the
    // session ticket would wait until the client has acknowledged the ticket, which it may do only 40 ms later.
    const int noDelay = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    writing_->setEnabled(false);
    connect(reading_, &QSocketNotifier::activated, this, [this] { Readable(); });
    connect(writing_, &QSocketNotifier::activated, this, [this] { Writable(); });
}

TlsSocket::~TlsSocket()
{
    End(false);
}

bool TlsSocket::AwaitsClient() const
{
    int unread = 0;
    return (state_ == State::Hello || state_ == State::Handshake) && ioctl(descriptor_, FIONREAD, &unread) == 0 &&
           unread == 0;
}

qint64 TlsSocket::BytesAvailable() const
{
    if (state_ != State::Encrypted)
        return 0;
    int unread = 0;
    if (ioctl(descriptor_, FIONREAD, &unread) != 0)
        unread = 0;
    // What came after the handshake's last record may have been read with it.
    return SSL_pending(ssl_) + (ahead_.size() - aheadTaken_) + unread;
}

void TlsSocket::Listen()
{
    if (state_ != State::Encrypted)
        return;
    if (aheadTaken_ < ahead_.size()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (state_ == State::Encrypted && onReadyRead)
                    onReadyRead();
            },
            Qt::QueuedConnection);
        return;
    }
    // An end of the connection is readable too, and would be told of again and again.
    char next = 0;
    const ssize_t peeked = recv(descriptor_, &next, 1, MSG_PEEK);
    if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        return End(true);
    reading_->setEnabled(true);
}

QByteArray TlsSocket::Read(qint64 most)
{
    QByteArray bytes;
    if (state_ != State::Encrypted || most <= 0)
        return bytes;
    bytes.reserve(std::min(most, BytesAvailable()));
    char chunk[ChunkBytes];
    while (state_ == State::Encrypted && bytes.size() < most) {
        ERR_clear_error();
        const int read = SSL_read(ssl_, chunk, static_cast<int>(std::min<qint64>(ChunkBytes, most - bytes.size())));
        if (read <= 0) {
            readWaitsForWrite_ = SSL_get_error(ssl_, read) == SSL_ERROR_WANT_WRITE;
            Await(read);
            break;
        }
        bytes.append(chunk, read);
    }
    return bytes;
}

void TlsSocket::Skip()
{
    // What arrives meanwhile is dropped the next time, so that a client that floods holds up nobody else.
    for (qint64 left = BytesAvailable(); left > 0;) {
        const qint64 read = Read(std::min<qint64>(left, ChunkBytes)).size();
        if (read == 0)
            return;
        left -= read;
    }
    Listen();
}

void TlsSocket::Write(QByteArrayView bytes)
{
    if (state_ != State::Encrypted || closing_ || bytes.isEmpty())
        return;
    // Small pieces are gathered into one, which goes out in as few records as it can.
    if (out_.empty() || out_.back().Shared)
        out_.emplace_back();
    out_.back().Bytes.append(bytes);
    unsent_ += bytes.size();
    FlushSoon();
    // May let go of this connection, so it comes last.
    unsentBudget_.Add(*this, bytes.size());
}

void TlsSocket::Write(const QByteArray& bytes)
{
    if (bytes.size() < UnsentBudget::SharedBytes)
        return Write(QByteArrayView(bytes));
    if (state_ != State::Encrypted || closing_)
        return;
    out_.push_back({.Bytes = bytes, .Shared = true});
    unsent_ += bytes.size();
    FlushSoon();
    unsentBudget_.AddShared(*this, bytes);
}

void TlsSocket::FlushSoon()
{
    if (std::exchange(flushing_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushing_ = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void TlsSocket::DisconnectFromHost()
{
    if (state_ == State::Closed || std::exchange(closing_, true))
        return;
    if (state_ != State::Encrypted)
        return End(true);
    if (!flushing_)
        Flush();
}

void TlsSocket::Abort()
{
    End(false);
}

void TlsSocket::LetGo()
{
    End(true);
}

void TlsSocket::Readable()
{
    // Told again only once what there is has been read.
    reading_->setEnabled(false);
    switch (state_) {
    case State::Hello:
        return BeginHandshake();
    case State::Handshake:
        return Handshake();
    case State::Encrypted:
        if (onReadyRead)
            onReadyRead();
        return;
    case State::Closed:
        return;
    }
}

void TlsSocket::Writable()
{
    writing_->setEnabled(false);
    if (state_ == State::Handshake)
        return Handshake();
    if (state_ != State::Encrypted)
        return;
    Flush();
    if (std::exchange(readWaitsForWrite_, false) && state_ == State::Encrypted && onReadyRead)
        onReadyRead();
}

void TlsSocket::BeginHandshake()
{
    // The TLS layer is set up only once a client hello begins: a connection that says nothing, or something else,
    // costs the server no more than its descriptor.
    char first = 0;
    const ssize_t peeked = recv(descriptor_, &first, 1, MSG_PEEK);
    if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        reading_->setEnabled(true);
        return;
    }
    if (peeked != 1 || first != HandshakeRecord)
        return End(true);
    // During the handshake the TLS layer reads what has arrived in one piece, and afterwards only what it is asked for;
    // it writes to the connection itself.
    static BIO_METHOD* const throughSocket = NewReading(&TlsSocket::ReadForTls, &TlsSocket::ControlReading);
    ssl_ = SSL_new(context_);
    BIO* reading = ssl_ ? BIO_new(throughSocket) : nullptr;
    BIO* writing = reading ? BIO_new_socket(descriptor_, BIO_NOCLOSE) : nullptr;
    if (!writing) {
        BIO_free(reading);
        return End(true);
    }
    BIO_set_data(reading, this);
    SSL_set_bio(ssl_, reading, writing);
    SSL_set_msg_callback(ssl_, &TlsSocket::Heard);
    SSL_set_msg_callback_arg(ssl_, this);
    SSL_set_accept_state(ssl_);
    state_ = State::Handshake;
    Handshake();
}

void TlsSocket::Handshake()
{
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl_);
    if (result != 1) {
        Await(result);
        if (std::exchange(stepped_, false) && state_ == State::Handshake && onHandshakeStep)
            onHandshakeStep();
        return;
    }
    SSL_set_msg_callback(ssl_, nullptr);
    state_ = State::Encrypted;
    // What the client sent after its last handshake message waits in the system's buffer.
    reading_->setEnabled(true);
    if (onEncrypted)
        onEncrypted();
}

void TlsSocket::Flush()
{
    bool taken = false;
    std::size_t done = 0;
    while (state_ == State::Encrypted && done < out_.size()) {
        const Piece& piece = out_[done];
        ERR_clear_error();
        // A write that must be tried again is tried with the same bytes, or more of them, which the layer allows.
        const int written = SSL_write(ssl_, piece.Bytes.constData() + sent_,
                                      static_cast<int>(std::min<qsizetype>(piece.Bytes.size() - sent_, 1 << 30)));
        if (written <= 0) {
            Await(written);
            break;
        }
        taken = true;
        sent_ += written;
        unsent_ -= written;
        unsentBudget_.Taken(*this, piece.Shared ? 0 : written);
        if (sent_ < piece.Bytes.size())
            continue;
        if (piece.Shared)
            unsentBudget_.TakenShared(*this, piece.Bytes);
        sent_ = 0;
        ++done;
    }
    if (state_ != State::Encrypted)
        return;
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(done));
    // A quiet connection keeps no buffer.
    if (out_.empty())
        out_ = {};
    if (!out_.empty() || !closing_) {
        if (taken && onWritten)
            onWritten();
        return;
    }
    // The goodbye is sent if the system takes it now; a client that does not read it loses nothing.
    ERR_clear_error();
    SSL_shutdown(ssl_);
    End(true);
}

void TlsSocket::Await(int result)
{
    switch (SSL_get_error(ssl_, result)) {
    case SSL_ERROR_WANT_READ:
        if (reading_)
            reading_->setEnabled(true);
        return;
    case SSL_ERROR_WANT_WRITE:
        if (writing_)
            writing_->setEnabled(true);
        return;
    default:
        // The client has ended its session or its connection, or broken the protocol.
        ERR_clear_error();
        End(true);
    }
}

void TlsSocket::End(bool tell)
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    // Their descriptor's number is another connection's once it has been closed. One of them may be telling of it now.
    for (QSocketNotifier* notifier : {std::exchange(reading_, nullptr), std::exchange(writing_, nullptr)}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    for (const Piece& piece : out_) {
        if (piece.Shared)
            unsentBudget_.TakenShared(*this, piece.Bytes);
    }
    out_ = {};
    sent_ = 0;
    unsent_ = 0;
    unsentBudget_.Leave(*this);
    ahead_ = QByteArray();
    aheadTaken_ = 0;
    if (ssl_) {
        SSL_free(std::exchange(ssl_, nullptr));
        ERR_clear_error();
    }
    ::close(std::exchange(descriptor_, -1));
    if (!tell)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const auto gone = onGone)
                gone();
        },
        Qt::QueuedConnection);
}

int TlsSocket::ReadForTls(BIO* reading, char* bytes, int size)
{
    auto& socket = *static_cast<TlsSocket*>(BIO_get_data(reading));
    BIO_clear_retry_flags(reading);
    if (socket.refused_)
        return -1;
    if (socket.aheadTaken_ < socket.ahead_.size()) {
        const int taken = static_cast<int>(std::min<qsizetype>(size, socket.ahead_.size() - socket.aheadTaken_));
        std::memcpy(bytes, socket.ahead_.constData() + socket.aheadTaken_, taken);
        if ((socket.aheadTaken_ += taken) == socket.ahead_.size()) {
            socket.ahead_ = QByteArray();
            socket.aheadTaken_ = 0;
        }
        return taken;
    }
    // The TLS layer reads a record's header and then its body: in the handshake, what has arrived is read in one piece,
    // so that a client that sends many small records costs the server one read, not one for each.
    char chunk[ChunkBytes];
    const bool ahead = socket.state_ == State::Handshake && size < ChunkBytes;
    const ssize_t read = recv(socket.descriptor_, ahead ? chunk : bytes, ahead ? sizeof chunk : size_t(size), 0);
    if (read < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            BIO_set_retry_read(reading);
        return -1;
    }
    socket.atEnd_ = read == 0;
    if (!ahead || read == 0)
        return static_cast<int>(read);
    const int given = static_cast<int>(std::min<ssize_t>(read, size));
    std::memcpy(bytes, chunk, given);
    if (read > given)
        socket.ahead_ = QByteArray(chunk + given, read - given);
    return given;
}

long TlsSocket::ControlReading(BIO* reading, int command, long, void*)
{
    const auto& socket = *static_cast<const TlsSocket*>(BIO_get_data(reading));
    switch (command) {
    case BIO_CTRL_FLUSH:
        return 1;
    case BIO_CTRL_EOF:
        return socket.atEnd_;
    case BIO_CTRL_PENDING:
        return socket.ahead_.size() - socket.aheadTaken_;
    default:
        return 0;
    }
}

void TlsSocket::Heard(int writing, int, int type, const void* bytes, std::size_t size, SSL*, void* self)
{
    auto& socket = *static_cast<TlsSocket*>(self);
    if (writing)
        return;
    if (type == SSL3_RT_HANDSHAKE) {
        socket.partShort_ = false;
        socket.stepped_ = true;
        return;
    }
    if (type != SSL3_RT_HEADER || size < SSL3_RT_HEADER_LENGTH)
        return;
    const auto* header = static_cast<const unsigned char*>(bytes);
    const bool ofAMessage = header[0] == SSL3_RT_HANDSHAKE;
    const int length = header[3] << 8 | header[4];
    // A message is whole once its part in this record has been read: that is seen before the next record's header.
    if (++socket.records_ > MaxHandshakeRecords || (ofAMessage && socket.partShort_))
        socket.refused_ = true;
    socket.partShort_ = ofAMessage && length < SSL3_RT_MAX_PLAIN_LENGTH;
}

} // namespace corvana::server
