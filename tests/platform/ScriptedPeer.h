#pragma once

#include <QByteArray>
#include <QSslServer>
#include <QString>

#include <vector>

class QTcpSocket;

namespace corvana {

/// A TLS WebSocket server on loopback for one client, which sends frames made by hand: fragments cut anywhere, pings
/// between them, bytes that are not UTF-8.
class ScriptedPeer {
public:
    enum Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    struct Frame {
        int opcode = 0;
        QByteArray payload;
        bool operator==(const Frame&) const = default;
    };

    ScriptedPeer();

    QString Url() const;
    /// Waits for the client's handshake and answers it.
    bool Accept();
    void Send(int opcode, const QByteArray& payload, bool final = true);
    /// One text message, cut before each of the given byte offsets.
    void SendCut(const QByteArray& message, const std::vector<int>& cuts);
    /// The frames that the client has sent so far, unmasked.
    const std::vector<Frame>& Received();
    /// The status of the client's close frame, or 0.
    int CloseStatus();
    bool IsDisconnected() const;

private:
    void Read();

    QSslServer server_;
    QTcpSocket* client_ = nullptr;
    QByteArray input_;
    std::vector<Frame> received_;
};

} // namespace corvana
