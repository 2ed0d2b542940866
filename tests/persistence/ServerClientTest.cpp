/*
 * Runs the chat client against the test server over a socket and also hands it items directly.
 * Incoming items end in the public or the individual queue, or take effect as an invitation or a
 * sold offer, and the tests read the queues, GameData, the log and the sounds. Messages that the
 * player sends come back through the server, which is how a test sees that sending worked. The
 * later tests break the connection or its limits and check what recovers and when.
 */
#include "persistence/chat/ServerClient.h"

#include "base/Record.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Lifecycle.h"
#include "platform/Network.h"
#include "server/LocalServer.h"
#include "server/WebSocketPeer.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

using testing::Contains;

class ChatClient : public GameTest {
protected:
    ChatClient()
    {
        Start();
        // Peer and SendTo need an open connection, so the tests start once the server sees the
        // player. The sounds of the start are then dropped, because some tests compare the whole
        // list.
        WaitFor([this] { return IsOnline(); });
        Sounds.clear();
    }

    bool IsOnline() { return Server().Chat().IsOnline(GameData.userID); }

    /// The server's end of the player's chat socket.
    server::WebSocketPeer* Peer()
    {
        // Takes the first socket among the children of the chat, which is enough with a single
        // player connected. The result is null when there is none.
        for (QObject* child : Server().Chat().children()) {
            if (auto* peer = dynamic_cast<server::WebSocketPeer*>(child))
                return peer;
        }
        return nullptr;
    }
    static ServerClient& Client() { return *ServerClient::Self; }

    static ChatData Item(const QString& sender, const QString& message, ServerMessageType type = {},
                         ChatMessageType kind = {})
    {
        return {
            .user = UserData{.userID = sender, .userName = "Bob"}, .message = message, .msgType = kind, .type = type};
    }

    static ChatData Private(const QString& sender, const QString& message, ChatMessageType kind = {})
    {
        return Item(sender, message, ServerMessageType::MessageIndividual, kind);
    }
};

TEST_F(ChatClient, OwnItemsComeBackThroughTheServerAndOnlyAnInvitationMayBeEmpty)
{
    ChatData invitation = Private(GameData.userID, {}, ChatMessageType::FriendInvitation);
    // Addressed to the sender, so that the server delivers the invitation back to this same
    // client.
    invitation.recipientID = GameData.userID;
    Client().SendMessage(Item(GameData.userID, ""));
    Client().SendMessage(invitation);
    Client().SendMessage(Item(GameData.userID, "a+b \"😀\""));

    WaitFor([] { return !ServerClient::ItemQueue.empty(); });
    // The queue holds the text and not the empty message sent before it, which was logged and
    // dropped. The invitation raised friendCount without entering this queue.
    EXPECT_EQ(ServerClient::ItemQueue.front().message, "a+b \"😀\"");
    EXPECT_EQ(ServerClient::ItemQueue.front().id, 1);
    EXPECT_EQ(GameData.friendCount, 1);
    EXPECT_THAT(LogLines, Contains("Próba wysłania pustej wiadomości"));
}

TEST_F(ChatClient, NonsenseFromTheServerIsSkipped)
{
    // Three frames are not chat items: a plain string, a null and an id of the wrong type. The
    // last one is valid, and finding it at the front shows that the others were not queued and did
    // not end the connection.
    for (const Json& frame : {Json("text"), Json(), Json::Object({{"id", "x"}}), ToJson(Item("BOB", "sound"))})
        Server().Chat().SendTo(GameData.userID, frame);
    WaitFor([] { return !ServerClient::ItemQueue.empty(); });
    EXPECT_EQ(ServerClient::ItemQueue.front().message, "sound");
}

TEST_F(ChatClient, AnItemCutInsideItsLettersArrivesWholeAndTheChatStaysConnected)
{
    const QString text = "Zażółć gęślą jaźń 😀 ☕";
    server::WebSocketPeer* peer = Peer();
    ASSERT_TRUE(peer);
    // In UTF-8 the letters take up to 4 bytes, so with frames of 3 bytes the emoji is always
    // split. The client has to join the bytes of a message before it decodes them.
    for (const int fragmentBytes : {3, 5, 7}) {
        peer->SetOutgoingFrameSize(fragmentBytes);
        peer->SendText(ToJsonText(Item("BOB", text)));
    }
    WaitFor([] { return ServerClient::ItemQueue.size() == 3; });
    for (const ChatData& item : ServerClient::ItemQueue)
        EXPECT_EQ(item.message, text);
    EXPECT_TRUE(Client().IsRunning());
}

TEST_F(ChatClient, QueuesKeepTheNewestAndBlockedPlayersHaveNoEffect)
{
    GameData.BlockUser = {"TROLL"};
    GameData.IndividualOpen = true;
    // Counts from 0 to 500, so 501 items go to each queue. The limit of 500 pushes out the oldest,
    // "0", and leaves "1" at the front.
    for (int number = 0; number <= 500; ++number) {
        Client().HandleIncomingMessage(Item("BOB", QString::number(number)));
        Client().HandleIncomingMessage(Private("BOB", QString::number(number)));
    }
    Client().HandleIncomingMessage(Item("TROLL", "boo"));
    // An invitation from a player who is not blocked would raise friendCount.
    Client().HandleIncomingMessage(Private("TROLL", {}, ChatMessageType::FriendInvitation));

    for (const auto* queue : {&ServerClient::ItemQueue, &ServerClient::ItemIndividualQueue}) {
        EXPECT_EQ(queue->size(), 500u);
        EXPECT_EQ(queue->front().message, "1");
    }
    EXPECT_EQ(GameData.friendCount, 0);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(ChatClient, ASoldNoticeMarksOnlyItsOwnOffer)
{
    std::vector<SBackpack>& offers = BackpackManager::Instance->itemsToSell;
    offers = {{.uuID = "first"}, {.uuID = "second"}};
    ChatData notice = Private("BOB", "second", ChatMessageType::Marketplace);
    notice.recipientID = "BOB";
    Client().HandleIncomingMessage(notice);
    // No offer has this uuID, so it must not mark one, add to marketCount or play a second sound.
    Client().HandleIncomingMessage(Private("BOB", "unknown", ChatMessageType::Marketplace));

    EXPECT_EQ(offers[0].Sale, SellStatus::Sell);
    EXPECT_EQ(offers[1].Sale, SellStatus::Sold);
    EXPECT_EQ(offers[1].buyerName, "Bob");
    EXPECT_EQ(offers[1].buyerID, "BOB");
    EXPECT_EQ(GameData.marketCount, 1);
    EXPECT_THAT(Sounds, testing::ElementsAre("TapNotification"));
}

TEST_F(ChatClient, RetriesOnceInItsLifeAndLaterReconnectsOnASend)
{
    const auto returnWhileOffline = [this] {
        Lifecycle::SetInBackground(true);
        // The old connection has to be gone first, or the return would find it still open and have
        // no reason to connect.
        WaitFor([this] { return !IsOnline(); });
        Network::SetReachable(false);
        Lifecycle::SetInBackground(false);
        Pass(1);
        Network::SetReachable(true);
        EXPECT_FALSE(Client().IsRunning());
        // Gives the client time for its one retry, now that the network is back. It succeeds in
        // the first round, and in the second there is none left.
        Skip(5);
    };
    returnWhileOffline();
    EXPECT_TRUE(Client().IsRunning());
    WaitFor([this] { return IsOnline(); });

    returnWhileOffline();
    EXPECT_FALSE(Client().IsRunning());

    // The first send has to bring the connection back, and the second must not be lost while that
    // is under way.
    Client().SendMessage(Item(GameData.userID, "one"));
    Client().SendMessage(Item(GameData.userID, "two"));
    WaitFor([] { return ServerClient::ItemQueue.size() == 2; });
}

TEST_F(ChatClient, AnOversizedMessageEndsReceivingButNotSendingUntilTheNextConnection)
{
    // Pads the message until the whole JSON text has the wanted size. The text of an empty item is
    // measured and subtracted, and each 'x' adds one byte.
    const auto itemOfSize = [](qsizetype bytes) {
        return ToJsonText(Item("BOB", QString(bytes - ToJsonText(Item("BOB", "")).size(), 'x')));
    };
    // The server's own channel would refuse to send these.
    server::WebSocketPeer* peer = Peer();
    ASSERT_TRUE(peer);
    // The first text is exactly at the limit and is received. The second is one byte over and ends
    // receiving, so the third is not heard although it is small.
    for (const qsizetype bytes : {262'144, 262'145, 1000})
        peer->SendText(itemOfSize(bytes));
    Client().SendMessage(Item(GameData.userID, "still sent"));
    const QString warning = "Błąd odbierania wiadomości: Wiadomość WebSocket przekracza limit 262144 bajtów.";
    // The stored row proves that sending still works. The three texts above went straight to the
    // socket and are not in that table.
    WaitFor([&] {
        return std::ranges::count(LogLines, warning) == 1 &&
               Server().GetStore().Number("SELECT COUNT(*) FROM chatMessages") == 1;
    });
    // Leaves time for a late item to arrive, so that the count of 1 means something.
    Pass(0.1);
    EXPECT_EQ(ServerClient::ItemQueue.size(), 1u);
    EXPECT_TRUE(Client().IsRunning());

    // Going to the background and back makes a new connection, on which the client receives again.
    Lifecycle::SetInBackground(true);
    Lifecycle::SetInBackground(false);
    Client().SendMessage(Item(GameData.userID, "heard again"));
    WaitFor([] { return ServerClient::ItemQueue.size() == 2; });
}

} // namespace
} // namespace corvana
