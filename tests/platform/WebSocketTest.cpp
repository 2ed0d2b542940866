#include "platform/WebSocket.h"

#include "platform/PlatformTest.h"

#include <QWebSocket>
#include <QWebSocketServer>

namespace corvana {
namespace {

class WebSocketTest : public PlatformTest {
protected:
    WebSocketTest()
    {
        server.listen(QHostAddress::LocalHost);
        socket->onMessage.Add(&listener, [this](const QString& text) { events.append(text); });
        socket->onError.Add(&listener, [this](const QString& error) { events.append("error: " + error); });
        socket->onClosed.Add(&listener, [this](int) { events.append("closed"); });
    }

    QWebSocket* Connect()
    {
        EXPECT_EQ(Await(socket->Connect(server.serverUrl().toString())), "");
        QWebSocket* peer = server.nextPendingConnection();
        peer->setParent(&server);
        return peer;
    }

    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    std::optional<WebSocket> socket{std::in_place};
    QStringList events;
};

TEST_F(WebSocketTest, CarriesTextUpToTheLimit)
{
    socket->LimitMessages(4, "too long");
    QWebSocket* peer = Connect();
    QObject::connect(peer, &QWebSocket::textMessageReceived, peer, &QWebSocket::sendTextMessage);

    peer->sendBinaryMessage("bin");
    socket->Send("żó");
    socket->Send("12345");

    ASSERT_TRUE(WaitUntil([&] { return events.contains("closed"); }));
    EXPECT_EQ(events.join('|').toStdString(), "żó|error: too long|closed");
    EXPECT_FALSE(socket->Send("more"));
}

TEST_F(WebSocketTest, TheClosingHandshakeOutlivesTheSocket)
{
    QWebSocket* peer = Connect();
    socket->Close(WebSocket::NormalClosure, "bye");
    socket.reset();

    ASSERT_TRUE(WaitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(peer->closeReason(), "bye");
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(WebSocketTest, ReportsTheServersGoodbyeAndThenItsAbsence)
{
    const QString url = server.serverUrl().toString();
    Connect()->close();
    ASSERT_TRUE(WaitUntil([&] { return !socket->IsOpen() && !events.isEmpty(); }));

    server.close();
    const auto attempt = socket->Connect(url);
    EXPECT_EQ(WebSocket::Pending(), 1);
    EXPECT_NE(Await(attempt), "");
    EXPECT_EQ(WebSocket::Pending(), 0);
    EXPECT_EQ(events.join('|').toStdString(), "closed");
}

} // namespace
} // namespace corvana
