/*
 * Plays the server's side of a WebSocket connection by hand over TLS. Accept has to succeed before
 * anything is sent, as it sets client_, answers the handshake and connects Read to the socket.
 * From then on Read gathers bytes in input_ and moves each complete frame to received_, where
 * Received and CloseStatus look. All of it runs on the caller's thread, so frames come in only
 * while events are served.
 */
#include "platform/ScriptedPeer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

namespace corvana {

// Reads key and certificate from the tls folder beside the program's own folder; at(0) needs
// cert.pem to hold a certificate. No port is given to listen, so the system picks a free one and
// Url asks for it.
ScriptedPeer::ScriptedPeer()
{
    const QString tls = QCoreApplication::applicationDirPath() + "/../tls/";
    QFile key(tls + "key.pem");
    key.open(QIODevice::ReadOnly);
    const QSslCertificate certificate = QSslCertificate::fromPath(tls + "cert.pem").at(0);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(QSslKey(&key, certificate.publicKey().algorithm()));
    server_.setSslConfiguration(config);
    server_.listen(QHostAddress::LocalHost);
}

QString ScriptedPeer::Url() const
{
    return QString("wss://localhost:%1/ws/").arg(server_.serverPort());
}

bool ScriptedPeer::Accept()
{
    if (!QTest::qWaitFor([this] { return server_.hasPendingConnections(); }, 10'000))
        return false;
    client_ = server_.nextPendingConnection();
    const auto handshakeEnd = [this] { return input_.indexOf("\r\n\r\n"); };
    // The client may be on this thread too, so the wait goes on serving events.
    if (!QTest::qWaitFor([&] { return (input_ += client_->readAll()), handshakeEnd() >= 0; }, 10'000))
        return false;
    const QRegularExpression keyLine("Sec-WebSocket-Key: *([^\r]+)", QRegularExpression::CaseInsensitiveOption);
    const QByteArray key = keyLine.match(QString::fromLatin1(input_)).captured(1).toLatin1();
    // The protocol fixes this GUID: the server appends it to the client's key and returns the
    // SHA-1 hash in Base64. A client refuses the connection on any other answer.
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    // The 4 is the length of the blank line that ends the request. Afterwards input_ must begin at
    // a frame, since Read takes its first two bytes for a frame header.
    input_.remove(0, handshakeEnd() + 4);
    client_->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " +
                   accept + "\r\n\r\n");
    // Connected only now, because the wait above reads the socket itself and Read would take the
    // request's text for frames.
    QObject::connect(client_, &QTcpSocket::readyRead, client_, [this] { Read(); });
    return true;
}

void ScriptedPeer::Send(int opcode, const QByteArray& payload, bool final)
{
    // The top bit marks the last fragment and the low four bits hold the opcode: a whole text
    // message starts with 0x81, its first fragment with 0x01.
    QByteArray frame(1, char((final ? 0x80 : 0) | opcode));
    if (payload.size() < 126) {
        frame += char(payload.size());
    } else if (payload.size() <= 0xFFFF) {
        // 126 and 127 are no lengths but announce one of two or eight bytes, the high byte first.
        // A payload of 300 bytes gets 126, 0x01, 0x2C.
        frame += char(126);
        frame += QByteArray(2, 0);
        qToBigEndian<quint16>(payload.size(), frame.data() + 2);
    } else {
        frame += char(127);
        frame += QByteArray(8, 0);
        qToBigEndian<quint64>(payload.size(), frame.data() + 2);
    }
    client_->write(frame + payload);
}

void ScriptedPeer::SendCut(const QByteArray& message, const std::vector<int>& cuts)
{
    int start = 0;
    int opcode = Text;
    // The offsets must ascend. "abcd" with cuts {1, 3} goes out as Text "a", Continuation "bc" and
    // a final Continuation "d"; without cuts it is one final Text frame.
    for (const int cut : cuts) {
        Send(opcode, message.mid(start, cut - start), false);
        start = cut;
        opcode = Continuation;
    }
    Send(opcode, message.mid(start));
}

const std::vector<ScriptedPeer::Frame>& ScriptedPeer::Received()
{
    // Lets Read handle what has arrived by now. The reference stays tied to received_, so later
    // frames show up in it too.
    QCoreApplication::processEvents();
    return received_;
}

int ScriptedPeer::CloseStatus()
{
    // A close frame may come without a status; its payload is then shorter than two bytes and the
    // result stays 0.
    for (const Frame& frame : Received())
        if (frame.opcode == Close && frame.payload.size() >= 2)
            return qFromBigEndian<quint16>(frame.payload.constData());
    return 0;
}

bool ScriptedPeer::IsDisconnected() const
{
    return client_ && client_->state() == QAbstractSocket::UnconnectedState;
}

void ScriptedPeer::Read()
{
    input_ += client_->readAll();
    // Frames from a client are always masked, so their header is at least 6 bytes.
    while (input_.size() >= 6) {
        const auto* bytes = reinterpret_cast<const uchar*>(input_.constData());
        qsizetype length = bytes[1] & 0x7F;
        qsizetype header = 2;
        if (length == 126) {
            length = qFromBigEndian<quint16>(bytes + 2);
            header = 4;
        } else if (length == 127) {
            length = qsizetype(qFromBigEndian<quint64>(bytes + 2));
            header = 10;
        }
        // The 4 is the masking key between header and payload. An incomplete frame stays in input_
        // until more bytes arrive.
        if (input_.size() < header + 4 + length)
            return;
        QByteArray payload = input_.mid(header + 4, length);
        for (qsizetype index = 0; index < length; ++index)
            payload[index] = char(payload[index] ^ bytes[header + index % 4]);
        // bytes points into input_, so the opcode has to be read before the frame is removed.
        received_.push_back({bytes[0] & 0x0F, payload});
        input_.remove(0, header + 4 + length);
        if (received_.back().opcode == Close) {
            // Echoes the client's status to complete the closing handshake. Anything behind a
            // close frame is left unread.
            Send(Close, payload);
            client_->disconnectFromHost();
            return;
        }
    }
}

} // namespace corvana
