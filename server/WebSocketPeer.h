#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace corvana::server {

class TlsSocket;

/// One player's WebSocket, on a connection whose upgrade the server has answered: frames as a server speaks them.
class WebSocketPeer : public QObject {
public:
    /// Takes the connection, which has been answered 101 and holds no unread byte of the upgrade; it becomes a child.
    explicit WebSocketPeer(TlsSocket* connection, QObject* parent = nullptr);
    ~WebSocketPeer() override;

    /// A whole text message, its fragments joined.
    std::function<void(const QString& text)> onText;
    /// Once, when the socket has gone: closed by either side, refused for a fault of the client's, or lost.
    std::function<void()> onGone;

    void SendText(const QString& text);
    /// Sends a close frame with the code and waits a moment for the client's, then lets the connection go.
    void Close(quint16 code = 1000);
    /// Lets the connection go at once.
    void Abort();
    /// What has been sent and not yet handed to the system.
    qint64 Unsent() const;
    /// A longer message, or a frame of it, closes the socket with 1009. Default 262,144 bytes.
    void SetMaxMessageBytes(qsizetype bytes);
    /// When more than this waits unsent, whatever was sent, the client does not read: the socket is let go. By default
    /// there is no such limit but the server's budget of unsent bytes.
    void SetMaxUnsentBytes(qint64 bytes);
    /// Splits each message sent into frames of at most this many bytes; by default a message is one frame.
    void SetOutgoingFrameSize(qsizetype bytes);
    /// Null once the connection has been let go.
    TlsSocket* Connection() const;

private:
    enum class State {
        Open,
        /// The server has sent its close and waits for the client's.
        Closing,
        /// Both closes have been sent; the connection is being shut.
        Ending,
        Gone,
    };

    /// What a frame's first bytes say, once they have all arrived.
    struct Header {
        bool Final = false;
        int Reserved = 0;
        int Opcode = 0;
        bool Masked = false;
        quint64 Length = 0;
        qsizetype Size = 0;
    };

    /// Reads and handles a piece of what has arrived, and the rest in later turns of the loop.
    void ReadAvailable();
    void ReadSoon();
    /// Handles the frames that are whole, and gives the bytes that it has used.
    qsizetype Parse(const char* data, qsizetype size);
    /// Zero when the bytes do not yet hold the whole header.
    static Header ReadHeader(const char* data, qsizetype size);
    /// What the header breaks, or 0 when the frame may be read.
    quint16 Fault(const Header& header) const;
    void Receive(const Header& header, QByteArray payload);
    void ReceiveClose(const QByteArray& payload);
    void Refuse(quint16 code);
    void SendFrame(int opcode, QByteArrayView payload, bool final = true);
    void SendClose(quint16 code);
    void Shut();
    void Lost();
    void Release();

    QPointer<TlsSocket> connection_;
    State state_ = State::Open;
    qsizetype maxMessageBytes_ = 262'144;
    qint64 maxUnsentBytes_ = 0;
    qsizetype outgoingFrameSize_ = 0;
    /// Bytes that have arrived and do not yet make a whole frame.
    QByteArray input_;
    /// The fragments of a text message so far, and whether one has begun.
    QByteArray message_;
    bool fragmented_ = false;
    /// Payload still to arrive of a frame that is being dropped unread, while the server waits for a close.
    quint64 skipping_ = 0;
    bool reading_ = false;
    bool readQueued_ = false;
    QTimer closeWait_;
};

} // namespace corvana::server
