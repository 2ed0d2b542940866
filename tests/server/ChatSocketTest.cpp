/*
 * Checks what the chat socket delivers, stores and drops, and whose name and level it shows. The
 * tests connect clients, some registered through JoinChat and some not, send frames and look at
 * what arrives on the other side. Tests of dropped frames send a valid one last and wait for that,
 * so a bad frame let through before it would show up in the results. Item builds many of the
 * frames, Messages reads the texts received, and Stored counts the chat rows in the server's
 * database.
 */
#include "ServerFixture.h"

#include "base/Record.h"
#include "server/ChatItem.h"
#include "server/Players.h"

namespace corvana::server {
namespace {

class ChatSocket : public ServerFixture {
protected:
    static QString Item(const QString& sender, int type, int msgType, const QString& message, const QString& to = {})
    {
        const Json card = Json::Object({{"userID", sender}, {"userName", "Someone"}});
        return ToJsonText(ChatItem{0, card, message, 1'900'000'000, to, msgType, type});
    }

    static QStringList Messages(const Client& client)
    {
        QStringList messages;
        // An item without a text shows as the word null, so the lists compared in the tests keep
        // its place.
        for (const Json& item : client.received)
            messages << item["message"].ToString("null");
        return messages;
    }

    qint64 Stored() { return server->GetStore().Number("SELECT COUNT(*) FROM chatMessages"); }
};

TEST_F(ChatSocket, DeliversEachKindToItsAudienceAndKeepsOnlyConversation)
{
    const auto ann = JoinChat(Ann);
    const auto bob = JoinChat(Bob);
    const auto stranger = Connect("ws/");

    ann->Send(Item(Ann, ChatItem::Global, ChatItem::Text, "<b>hi</b> 😀"));
    ann->Send(Item(Ann, ChatItem::Private, ChatItem::Text, "psst", Bob));
    ann->Send(Item(Ann, ChatItem::Private, ChatItem::FriendInvitation, {}, Bob));
    ann->Send(Item(Ann, ChatItem::Announcement, 100, "1"));

    // Bob gets all four items, but Ann only two: her private text and her invitation do not come
    // back to her.
    ASSERT_TRUE(HasReceived(*bob, 4));
    ASSERT_TRUE(HasReceived(*ann, 2));
    EXPECT_EQ(Messages(*bob), QStringList({"<b>hi</b> 😀", "psst", "null", "1"}));
    EXPECT_EQ(Messages(*ann), QStringList({"<b>hi</b> 😀", "1"}));
    // A socket that is open but has not registered gets nothing, not even the global items.
    EXPECT_TRUE(stranger->received.empty());
    // The two texts are stored and numbered 1 and 2 in the order sent. The invitation and the
    // announcement are passed on but not kept.
    EXPECT_EQ(bob->received[0]["id"], 1);
    EXPECT_EQ(bob->received[1]["id"], 2);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(ChatSocket, DropsForgedBrokenAndOversizedItems)
{
    const auto bob = JoinChat(Bob);
    const auto mallory = Connect("ws/");
    const QString tooLong(Request::DefaultMaxLength + 1, 'x');

    // The order matters: the first item comes before the register frame, and from then on the
    // socket speaks for Ann, so each bad item after it must be dropped for a reason of its own.
    // The honest one at the end shows that the socket still works after all the refusals.
    for (const QString& frame : {
             Item(Ann, ChatItem::Global, ChatItem::Text, "before registering"),
             Json::Object({{"type", "register"}, {"userID", Ann}}).Write(),
             Item(Bob, ChatItem::Global, ChatItem::Text, "as another player"),
             Item(Ann, ChatItem::Private, ChatItem::SoldNotice, "offer", Bob),
             Item(Ann, ChatItem::Announcement, ChatItem::Maintenance, "closing"),
             Item(Ann, ChatItem::Announcement, ChatItem::FriendInvitation, "1"),
             Item(Ann, ChatItem::Announcement, ChatItem::FirstMilestone, "buy my rubies"),
             Item(Ann, ChatItem::Private, ChatItem::Text, "to nobody"),
             Item(Ann, ChatItem::Global, ChatItem::Text, tooLong),
             QString("{\"type\":"),
             QString("[]"),
             Item(Ann, ChatItem::Global, ChatItem::Text, "honest"),
         })
        mallory->Send(frame);

    ASSERT_TRUE(HasReceived(*bob, 1));
    EXPECT_EQ(Messages(*bob), QStringList({"honest"}));
    EXPECT_EQ(Stored(), 1);
}

TEST_F(ChatSocket, ShowsTheSendersStoredProfileWhateverTheFrameClaims)
{
    const Json stored = Json::Object({{"userID", Ann}, {"userName", "Ann"}, {"flag", 12}, {"image", 3}, {"level", 7}});
    EXPECT_TRUE(Send(Post("v1/Setting/SetUser.php").Field("data", Scrambled(stored))).Ok());
    const auto ann = JoinChat(Ann);
    const auto bob = JoinChat(Bob);
    // The card claims a flag, an image and a level unlike the stored ones, so any claimed value
    // that got through would show below.
    const auto claiming = [](const QString& sender, const QString& name, int type, int msgType,
                             const QString& to = {}) {
        const Json card =
            Json::Object({{"userID", sender}, {"userName", name}, {"flag", 1}, {"image", 1000}, {"level", 9999}});
        const QString message = msgType == ChatItem::Text ? "hello" : "1";
        return ToJsonText(ChatItem{0, card, message, 1'900'000'000, to, msgType, type});
    };

    ann->Send(claiming(Ann, "admin", ChatItem::Global, ChatItem::Text));
    ann->Send(claiming(Ann, "Bob", ChatItem::Private, ChatItem::Text, Bob));
    ann->Send(claiming(Ann, "admin", ChatItem::Announcement, ChatItem::FirstMilestone));
    ASSERT_TRUE(HasReceived(*bob, 3));
    const Json history = Ask(Post("v1/Chat/GetChatMessages.php").Field("id", -1))["data"];
    // Live items of all three kinds and the stored copy in the history must carry the same card.
    for (const Json& item : {bob->received[0], bob->received[1], bob->received[2], history[0]}) {
        const Json card = item["user"];
        EXPECT_EQ(card["userID"], Ann);
        EXPECT_EQ(card["userName"], "Ann");
        EXPECT_EQ(card["flag"], 12);
        EXPECT_EQ(card["image"], 3);
        EXPECT_EQ(card["level"], 7);
    }

    // The profile follows each save, so a milestone just checked may be higher than its level.
    EXPECT_EQ(Ask(Post("v1/Check/PlayerLevel.php").Field("userID", Ann).Field("level", 99))["data"], 1);
    ann->Send(claiming(Ann, "admin", ChatItem::Announcement, ChatItem::FirstMilestone));
    ASSERT_TRUE(HasReceived(*bob, 4));
    // The level just checked, 99, shows instead of the profile's 7, and the claimed 9999 still
    // counts for nothing.
    EXPECT_EQ(bob->received[3]["user"]["level"], 99);
    EXPECT_EQ(bob->received[3]["user"]["userName"], "Ann");

    // Without a profile the first card shown stands in for one.
    bob->Send(claiming(Bob, "Bobby", ChatItem::Global, ChatItem::Text));
    bob->Send(claiming(Bob, "admin", ChatItem::Global, ChatItem::Text));
    // Ann already has three items, her global text and two milestones, as her private text went to
    // Bob alone. Bob's two are therefore at 3 and 4.
    ASSERT_TRUE(HasReceived(*ann, 5));
    EXPECT_EQ(ann->received[3]["user"]["userName"], "Bobby");
    // The second card claims admin, but the first one shown stays in force, with its level of
    // 9999.
    EXPECT_EQ(ann->received[4]["user"]["userName"], "Bobby");
    EXPECT_EQ(ann->received[4]["user"]["level"], 9999);
}

TEST_F(ChatSocket, NeitherAProfileNorAFirstCardTakesAReservedNameOrAnotherPlayers)
{
    // Ann has to own her name first, or " ann " would clash with nobody. The spaces and the small
    // letter do not make it another name.
    SetProfile(Ann, "Ann");
    SetProfile(Bob, "Bob");
    SetProfile(Bob, "ADMIN"); // a reserved word
    SetProfile(Bob, " ann "); // another player's name
    SetProfile(Bob, "Bobby"); // a free name, as a rename leaves it
    const QString eve = "EVE0000000000003";
    const auto bob = JoinChat(Bob);
    const auto eveSocket = JoinChat(eve);
    const Json card = Json::Object({{"userID", eve}, {"userName", "Administrator"}, {"level", 3}});
    eveSocket->Send(ToJsonText(ChatItem{0, card, "hi", 1'900'000'000, {}, ChatItem::Text, ChatItem::Global}));

    ASSERT_TRUE(HasReceived(*bob, 1));
    // A refused name in a first card gives way to one made from the player's id, and the item
    // itself is still delivered.
    EXPECT_EQ(bob->received[0]["user"]["userName"], "g-" + eve);
    EXPECT_EQ(Players::Card(*server, Bob)["userName"], "Bobby");
    // A refused change leaves the name as it was.
    SetProfile(Bob, "Administrator");
    EXPECT_EQ(Players::Card(*server, Bob)["userName"], "Bobby");
}

TEST_F(ChatSocket, DropsEveryKindOfFrameFromASocketThatHasNotRegisteredAsItsSender)
{
    const auto bob = JoinChat(Bob);
    const auto unregistered = Connect("ws/");
    const auto other = JoinChat("EVE0000000000003");
    // Neither socket may speak for Ann: one has not registered at all, the other has registered as
    // somebody else.
    for (const auto& socket : {unregistered.get(), other.get()}) {
        socket->Send(Item(Ann, ChatItem::Global, ChatItem::Text, "text"));
        socket->Send(Item(Ann, ChatItem::Global, ChatItem::Emoticon, "7"));
        socket->Send(Item(Ann, ChatItem::Private, ChatItem::Text, "psst", Bob));
        socket->Send(Item(Ann, ChatItem::Private, ChatItem::FriendInvitation, {}, Bob));
        socket->Send(Item(Ann, ChatItem::Announcement, ChatItem::FirstMilestone, "1"));
    }
    other->Send(Item("EVE0000000000003", ChatItem::Global, ChatItem::Text, "honest"));

    ASSERT_TRUE(HasReceived(*bob, 1));
    EXPECT_EQ(Messages(*bob), QStringList({"honest"}));
    // A dropped frame must not create the player it names either.
    EXPECT_FALSE(Players::Exists(*server, Ann));
}

TEST_F(ChatSocket, DropsAnItemWithAFieldOfAnotherKind)
{
    const auto ann = JoinChat(Ann);
    const auto bob = JoinChat(Bob);
    // As the game writes it. The server reads neither the id nor the card's googlePlay and lastOnline.
    const Json card = Json::Object({{"userID", Ann},
                                    {"googlePlay", ""},
                                    {"userName", "Ann"},
                                    {"gender", 0},
                                    {"flag", 0},
                                    {"image", 0},
                                    {"level", 0},
                                    {"lastOnline", nullptr}});
    const Json sound = Json::Object({{"id", 0},
                                     {"user", card},
                                     {"message", "psst"},
                                     {"createTime", 1'900'000'000},
                                     {"recipientID", Bob},
                                     {"msgType", int(ChatItem::Text)},
                                     {"type", int(ChatItem::Private)}});
    std::size_t sent = 0;
    for (const QString& key : sound.Keys()) {
        for (const Json& other : key == "id" ? std::vector<Json>() : OtherKinds(sound[key])) {
            // A fresh copy each time, so that exactly one field is wrong and nothing else can be
            // the reason for dropping the item.
            Json broken = sound;
            ann->Send(broken.Set(key, other).Write());
            ++sent;
        }
    }
    for (const char* key : {"userID", "userName", "gender", "flag", "image", "level"}) {
        for (const Json& other : OtherKinds(card[key])) {
            Json broken = card;
            Json frame = sound;
            ann->Send(frame.Set("user", broken.Set(key, other)).Write());
            ++sent;
        }
    }
    ann->Send(sound.Write());

    ASSERT_TRUE(HasReceived(*bob, 1)) << sent << " broken items";
    // Ann has saved no profile in this test, so the first card accepted gives her name, and a
    // broken one let through earlier could have taken its place.
    EXPECT_EQ(bob->received[0]["user"]["userName"], "Ann");
    EXPECT_EQ(Stored(), 1);
}

} // namespace
} // namespace corvana::server
