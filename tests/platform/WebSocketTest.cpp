/*
 * Tests the WebSocket client from both ends of a connection. WebSocketTest talks to Qt's own
 * server, which covers ordinary traffic and closing, while FragmentedMessages talks to a
 * ScriptedPeer, which controls each frame. Both fixtures write the callbacks as text into events,
 * so one comparison checks their content, number and order. Client and server share the test's
 * thread, so a test has to wait with WaitUntil or Await for anything to move.
 */
#include "platform/WebSocket.h"

#include "platform/PlatformTest.h"
#include "platform/ScriptedPeer.h"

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
        // The server does not own the connections it hands out. Making it the parent has the peer
        // deleted along with it.
        QWebSocket* peer = server.nextPendingConnection();
        peer->setParent(&server);
        return peer;
    }

    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    // Optional, so that a test can destroy the socket while its connection is still closing.
    std::optional<WebSocket> socket{std::in_place};
    QStringList events;
};

TEST_F(WebSocketTest, CarriesTextUpToTheLimit)
{
    socket->LimitMessages(4, "too long");
    QWebSocket* peer = Connect();
    // The peer echoes text, so what the socket sends comes back as an incoming message.
    QObject::connect(peer, &QWebSocket::textMessageReceived, peer, &QWebSocket::sendTextMessage);

    peer->sendBinaryMessage("bin");
    // Two letters but four bytes in UTF-8, which is just the limit; "12345" is one byte over it.
    // The binary message before them must leave no event at all.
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
    // Destroys the socket before the peer can have answered. The peer must still receive the
    // reason, and the destroyed socket must not call back.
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
    // The attempt counts as pending from the call to Connect until its task has finished, also
    // when it fails.
    EXPECT_EQ(WebSocket::Pending(), 1);
    EXPECT_NE(Await(attempt), "");
    EXPECT_EQ(WebSocket::Pending(), 0);
    // The one event stems from the first connection. A failed attempt is told through its task
    // alone, with neither an error nor a closed event.
    EXPECT_EQ(events.join('|').toStdString(), "closed");
}

/// The server cuts its messages into fragments wherever it likes; only a whole message must be UTF-8.
class FragmentedMessages : public PlatformTest {
protected:
    FragmentedMessages()
    {
        socket.onMessage.Add(&listener, [this](const QString& text) { events.append(text); });
        socket.onError.Add(&listener, [this](const QString&) { events.append("error"); });
        socket.onClosed.Add(&listener, [this](int status) { events.append(QString("closed %1").arg(status)); });
    }

    // Connect only starts the attempt. Accept must follow before the task is awaited, because the
    // client cannot finish its handshake until the peer answers. Each call replaces the peer, so a
    // test can open several connections in turn.
    void Open()
    {
        peer.emplace();
        const Task<QString> attempt = socket.Connect(peer->Url());
        ASSERT_TRUE(peer->Accept());
        ASSERT_EQ(Await(attempt), "");
    }

    // Waits for at least that many events. Its name hides the inherited Await for tasks, which the
    // using declaration below brings back.
    bool Await(qsizetype count)
    {
        return WaitUntil([&] { return events.size() >= count; });
    }
    using PlatformTest::Await;

    std::optional<ScriptedPeer> peer;
    WebSocket socket;
    QStringList events;
};

TEST_F(FragmentedMessages, ArriveWholeWhereverTheCutFallsAndPingsAreAnsweredBetweenFragments)
{
    // Characters of one, two, three, four and one bytes, 11 in all. The loop cuts at 1 to 10 and
    // so sends ten messages; an eleventh goes out byte by byte.
    const QString text = "aż€😀b";
    const QByteArray bytes = text.toUtf8();
    Open();
    QStringList expected;
    std::vector<int> everyByte;
    for (int cut = 1; cut < bytes.size(); ++cut) {
        peer->SendCut(bytes, {cut});
        expected << text;
        everyByte.push_back(cut);
    }
    peer->SendCut(bytes, everyByte);
    expected << text;

    peer->Send(ScriptedPeer::Text, bytes.first(3), false);
    peer->Send(ScriptedPeer::Ping, "one");
    // Bytes 3 to 6 are the whole € and the first byte of the emoji, so the second ping arrives in
    // the middle of a character.
    peer->Send(ScriptedPeer::Continuation, bytes.sliced(3, 4), false);
    peer->Send(ScriptedPeer::Ping, "two");
    peer->Send(ScriptedPeer::Continuation, bytes.sliced(7));
    expected << text;

    ASSERT_TRUE(Await(expected.size()));
    EXPECT_EQ(events.join('|').toStdString(), expected.join('|').toStdString());
    // The pongs travel separately from the messages, so they need a wait of their own.
    ASSERT_TRUE(WaitUntil([&] { return peer->Received().size() == 2; }));
    EXPECT_THAT(peer->Received(), testing::ElementsAre(ScriptedPeer::Frame{ScriptedPeer::Pong, "one"},
                                                       ScriptedPeer::Frame{ScriptedPeer::Pong, "two"}));
}

TEST_F(FragmentedMessages, TheLargestMessageArrivesInFragmentsAndOneByteMoreEndsTheConnection)
{
    constexpr int Limit = 262'144;
    socket.LimitMessages(Limit, "too long");
    Open();
    // 131,072 letters of two bytes each make exactly 262,144 bytes.
    const QByteArray largest = QString(Limit / 2, u'ż').toUtf8();
    std::vector<int> cuts;
    // 4095 is odd, so every other cut splits a letter. The 64 cuts give 65 fragments, the last of
    // 64 bytes, and the extra "x" exceeds the limit only in that last one.
    for (int cut = 4095; cut < Limit; cut += 4095)
        cuts.push_back(cut);
    peer->SendCut(largest, cuts);
    peer->SendCut(largest + "x", cuts);

    // The largest message, the error and the close. 1009 is the protocol's status for a message
    // that is too big.
    ASSERT_TRUE(Await(3));
    EXPECT_EQ(events[0].toUtf8(), largest);
    EXPECT_EQ(events.sliced(1).join('|').toStdString(), "error|closed 1009");
    EXPECT_TRUE(WaitUntil([&] { return peer->CloseStatus() == 1009; }));
}

TEST_F(FragmentedMessages, BytesThatAreNotUtf8OverSeveralFragmentsFailTheConnection)
{
    const std::vector<QByteArray> messages[] = {
        {"a\xC5", "b"},           // a letter's second byte never comes
        {"a\xE2\x82"},            // the message ends inside a character
        {"\xED", "\xA0\x80"},     // half of a surrogate pair
        {"\xF4", "\x90\x80\x80"}, // beyond the last character
        {"\xE0\x80", "\x80"},     // a character written too long
    };
    for (const auto& fragments : messages) {
        SCOPED_TRACE(fragments.front().toHex().toStdString());
        events.clear();
        Open();
        QByteArray whole;
        std::vector<int> cuts;
        for (const QByteArray& fragment : fragments) {
            // Rebuilds the message and notes where each later fragment starts: "a\xC5" and "b"
            // become three bytes with a cut at 2. A single fragment gives no cuts.
            if (!whole.isEmpty())
                cuts.push_back(int(whole.size()));
            whole += fragment;
        }
        peer->SendCut(whole, cuts);
        // A valid message right behind the bad one. It must not be delivered, so the events stay
        // at the error and status 1007, the protocol's code for malformed data.
        peer->SendCut("next", {});
        ASSERT_TRUE(Await(2));
        EXPECT_EQ(events.join('|').toStdString(), "error|closed 1007");
        EXPECT_TRUE(WaitUntil([&] { return peer->CloseStatus() == 1007; }));
    }
}

} // namespace
} // namespace corvana
