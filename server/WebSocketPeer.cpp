#include "server/WebSocketPeer.h"

#include "base/Log.h"
#include "server/TlsSocket.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace corvana::server {

namespace {

enum FrameKind {
    Continuation = 0x0,
    TextFrame = 0x1,
    BinaryFrame = 0x2,
    CloseFrame = 0x8,
    PingFrame = 0x9,
    PongFrame = 0xA,
};

/// Two bytes of flags and length, eight of extended length, four of mask.
constexpr qsizetype MaxHeaderBytes = 14;
constexpr qsizetype MaxControlPayload = 125;
/// How long a client has to answer the server's close before its connection is cut.
constexpr std::chrono::milliseconds CloseWait{2000};
/// What may wait unsent while the client's frames are read: one that does not read what it is sent, pongs among it,
/// is not read either, and what it sends meanwhile waits in the system.
constexpr qint64 MaxUnsentWhileReading = 65'536;

constexpr quint16 NormalClosure = 1000;
constexpr quint16 ProtocolError = 1002;
constexpr quint16 UnsupportedData = 1003;
constexpr quint16 InvalidText = 1007;
constexpr quint16 MessageTooBig = 1009;

/// The codes that a close frame may carry: the defined ones, the registered ones after them, and those left to
/// applications. The rest are reserved, or stand for a close that had no frame.
bool MayBeSent(quint16 code)
{
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
}

/// Nothing when the bytes are no valid UTF-8. A leading byte order mark is part of the player's text and is kept.
std::optional<QString> DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

WebSocketPeer::WebSocketPeer(TlsSocket* connection, QObject* parent) : QObject(parent), connection_(connection)
{
    connection->setParent(this);
    closeWait_.setSingleShot(true);
    closeWait_.setInterval(CloseWait);
    connect(&closeWait_, &QTimer::timeout, this, [this] { Release(); });
    connection->onReadyRead = [this] { ReadAvailable(); };
    connection->onWritten = [this] {
        if (connection_ && connection_->BytesToWrite() <= MaxUnsentWhileReading)
            ReadSoon();
    };
    // A client that has gone sends no close frame: its connection ends, is reset, or its TLS layer says goodbye.
    connection->onGone = [this] { Lost(); };
    // Frames may have come with the upgrade, and the connection may have ended, before anyone listened.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (connection_ && connection_->IsOpen())
                ReadAvailable();
            else
                Lost();
        },
        Qt::QueuedConnection);
}

WebSocketPeer::~WebSocketPeer()
{
    if (connection_) {
        connection_->onReadyRead = nullptr;
        connection_->onWritten = nullptr;
        connection_->onGone = nullptr;
    }
}

void WebSocketPeer::SendText(const QString& text)
{
    if (state_ != State::Open)
        return;
    const QByteArray bytes = text.toUtf8();
    const qsizetype step = outgoingFrameSize_ > 0 ? outgoingFrameSize_ : bytes.size();
    qsizetype at = 0;
    do {
        const qsizetype size = std::min(step, bytes.size() - at);
        SendFrame(at == 0 ? TextFrame : Continuation, QByteArrayView(bytes).sliced(at, size),
                  at + size == bytes.size());
        at += size;
    } while (at < bytes.size());
}

void WebSocketPeer::Close(quint16 code)
{
    if (state_ != State::Open)
        return;
    SendClose(code);
    // Sending may have let the connection go.
    if (state_ == State::Gone)
        return;
    state_ = State::Closing;
    message_.clear();
    fragmented_ = false;
    closeWait_.start();
}

void WebSocketPeer::Abort()
{
    if (state_ != State::Gone)
        Release();
}

qint64 WebSocketPeer::Unsent() const
{
    if (!connection_)
        return 0;
    return connection_->BytesToWrite();
}

void WebSocketPeer::SetMaxMessageBytes(qsizetype bytes)
{
    maxMessageBytes_ = bytes;
}

void WebSocketPeer::SetMaxUnsentBytes(qint64 bytes)
{
    maxUnsentBytes_ = bytes;
}

void WebSocketPeer::SetOutgoingFrameSize(qsizetype bytes)
{
    outgoingFrameSize_ = bytes;
}

TlsSocket* WebSocketPeer::Connection() const
{
    return connection_;
}

void WebSocketPeer::ReadAvailable()
{
    readQueued_ = false;
    // A message handler may close the socket, and the end of the connection reads what came before it.
    if (reading_ || !connection_ || state_ == State::Gone)
        return;
    // Told again once enough of what waits has gone.
    if (connection_->BytesToWrite() > MaxUnsentWhileReading)
        return;
    reading_ = true;
    // Never more than a frame's header and the largest message wait here, whatever the client sends.
    const qsizetype room = std::max(MaxHeaderBytes + maxMessageBytes_ - input_.size(), MaxHeaderBytes);
    const QByteArray bytes = connection_->Read(room);
    if (!bytes.isEmpty()) {
        input_ += bytes;
        // What is kept is the part of a frame still to be completed, not the room that the bytes before it took.
        const qsizetype used = Parse(input_.constData(), input_.size());
        if (used >= input_.size())
            input_.clear();
        else if (used > 0)
            input_ = input_.sliced(used);
    }
    reading_ = false;
    // A read that found all there was has asked to be told of more; one that filled its room may have left some, which
    // waits for the next turn of the loop, so that a client that floods keeps nobody else waiting.
    if (bytes.size() == room)
        ReadSoon();
}

void WebSocketPeer::ReadSoon()
{
    if (std::exchange(readQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { ReadAvailable(); }, Qt::QueuedConnection);
}

qsizetype WebSocketPeer::Parse(const char* data, qsizetype size)
{
    qsizetype used = 0;
    while (state_ == State::Open || state_ == State::Closing) {
        if (skipping_ > 0) {
            const auto dropped = qsizetype(std::min<quint64>(skipping_, quint64(size - used)));
            used += dropped;
            skipping_ -= quint64(dropped);
            if (skipping_ > 0)
                return used;
        }
        const Header header = ReadHeader(data + used, size - used);
        if (header.Size == 0)
            return used;
        if (state_ == State::Closing) {
            // The server has closed: it waits only for the client's close, and drops the rest unread.
            if (header.Opcode == CloseFrame && header.Length <= quint64(MaxControlPayload)) {
                Shut();
                break;
            }
            used += header.Size;
            skipping_ = header.Length;
            continue;
        }
        if (const quint16 code = Fault(header)) {
            // The frame is read again as the server waits for the close, so its payload is dropped unread.
            Close(code);
            continue;
        }
        if (quint64(size - used - header.Size) < header.Length)
            return used;
        QByteArray payload(data + used + header.Size, qsizetype(header.Length));
        const char* mask = data + used + header.Size - 4;
        char* bytes = payload.data();
        for (qsizetype i = 0; i < payload.size(); ++i)
            bytes[i] = char(bytes[i] ^ mask[i % 4]);
        used += header.Size + payload.size();
        Receive(header, std::move(payload));
    }
    // Once both closes have been sent, or the connection has gone, what arrives means nothing.
    return size;
}

WebSocketPeer::Header WebSocketPeer::ReadHeader(const char* data, qsizetype size)
{
    if (size < 2)
        return {};
    const auto first = uchar(data[0]);
    const auto second = uchar(data[1]);
    Header header{.Final = (first & 0x80) != 0,
                  .Reserved = first & 0x70,
                  .Opcode = first & 0x0F,
                  .Masked = (second & 0x80) != 0,
                  .Length = quint64(second & 0x7F),
                  .Size = 2};
    if (header.Length == 126) {
        if (size < 4)
            return {};
        header.Length = qFromBigEndian<quint16>(data + 2);
        header.Size = 4;
    } else if (header.Length == 127) {
        if (size < 10)
            return {};
        header.Length = qFromBigEndian<quint64>(data + 2);
        header.Size = 10;
    }
    if (header.Masked)
        header.Size += 4;
    if (size < header.Size)
        return {};
    return header;
}

quint16 WebSocketPeer::Fault(const Header& header) const
{
    if (header.Reserved != 0 || !header.Masked)
        return ProtocolError;
    switch (header.Opcode) {
    case Continuation:
        if (!fragmented_)
            return ProtocolError;
        break;
    case TextFrame:
        if (fragmented_)
            return ProtocolError;
        break;
    case BinaryFrame:
        return fragmented_ ? ProtocolError : UnsupportedData;
    case CloseFrame:
    case PingFrame:
    case PongFrame:
        return header.Final && header.Length <= quint64(MaxControlPayload) ? 0 : ProtocolError;
    default:
        return ProtocolError;
    }
    // Decided before the payload is kept, so that no client makes the server hold more than the limit.
    const bool tooBig =
        message_.size() > maxMessageBytes_ || header.Length > quint64(maxMessageBytes_ - message_.size());
    return tooBig ? MessageTooBig : 0;
}

void WebSocketPeer::Receive(const Header& header, QByteArray payload)
{
    switch (header.Opcode) {
    case PingFrame:
        SendFrame(PongFrame, payload);
        return;
    case PongFrame:
        return;
    case CloseFrame:
        ReceiveClose(payload);
        return;
    default:
        break;
    }
    message_ += payload;
    fragmented_ = !header.Final;
    if (fragmented_)
        return;
    const std::optional<QString> text = DecodeUtf8(std::exchange(message_, {}));
    if (!text) {
        Close(InvalidText);
        return;
    }
    if (onText)
        onText(*text);
}

void WebSocketPeer::ReceiveClose(const QByteArray& payload)
{
    quint16 answer = NormalClosure;
    if (payload.size() == 1) {
        answer = ProtocolError;
    } else if (payload.size() >= 2) {
        const auto code = qFromBigEndian<quint16>(payload.constData());
        if (!MayBeSent(code))
            answer = ProtocolError;
        else if (!DecodeUtf8(QByteArrayView(payload).sliced(2)))
            answer = InvalidText;
        else
            answer = code;
    }
    SendClose(answer);
    Shut();
}

void WebSocketPeer::SendFrame(int opcode, QByteArrayView payload, bool final)
{
    QByteArray frame;
    frame.reserve(MaxHeaderBytes + payload.size());
    frame += char((final ? 0x80 : 0) | opcode);
    if (payload.size() < 126) {
        frame += char(payload.size());
    } else if (payload.size() <= 0xFFFF) {
        frame += char(126);
        frame.resize(4);
        qToBigEndian<quint16>(quint16(payload.size()), frame.data() + 2);
    } else {
        frame += char(127);
        frame.resize(10);
        qToBigEndian<quint64>(quint64(payload.size()), frame.data() + 2);
    }
    frame += payload;
    if (!connection_)
        return;
    connection_->Write(frame);
    if (maxUnsentBytes_ > 0 && connection_->BytesToWrite() > maxUnsentBytes_) {
        Log::Warning("A socket whose client did not read its messages was closed.");
        Release();
    }
}

void WebSocketPeer::SendClose(quint16 code)
{
    QByteArray payload(2, Qt::Uninitialized);
    qToBigEndian(code, payload.data());
    SendFrame(CloseFrame, payload);
}

void WebSocketPeer::Shut()
{
    if (state_ == State::Gone)
        return;
    state_ = State::Ending;
    input_.clear();
    closeWait_.start();
    // Sends what is left, the close among it, and then ends the connection; it may end at once.
    connection_->DisconnectFromHost();
}

void WebSocketPeer::Lost()
{
    if (state_ == State::Gone)
        return;
    ReadAvailable();
    if (state_ != State::Gone)
        Release();
}

void WebSocketPeer::Release()
{
    state_ = State::Gone;
    closeWait_.stop();
    input_ = {};
    message_ = {};
    if (connection_) {
        connection_->onReadyRead = nullptr;
        connection_->onWritten = nullptr;
        connection_->onGone = nullptr;
        connection_->Abort();
        connection_->deleteLater();
        connection_ = nullptr;
    }
    // The owner may delete the peer when it hears of this, so it hears after the connection's signals have returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto gone = onGone;
            if (gone)
                gone();
        },
        Qt::QueuedConnection);
}

} // namespace corvana::server
