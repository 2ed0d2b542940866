#include "ServerFixture.h"

#include "base/Record.h"
#include "server/ChatItem.h"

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

    ASSERT_TRUE(HasReceived(*bob, 4));
    ASSERT_TRUE(HasReceived(*ann, 2));
    EXPECT_EQ(Messages(*bob), QStringList({"<b>hi</b> 😀", "psst", "null", "1"}));
    EXPECT_EQ(Messages(*ann), QStringList({"<b>hi</b> 😀", "1"}));
    EXPECT_TRUE(stranger->received.empty());
    EXPECT_EQ(bob->received[0]["id"], 1);
    EXPECT_EQ(bob->received[1]["id"], 2);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(ChatSocket, DropsForgedBrokenAndOversizedItems)
{
    const auto bob = JoinChat(Bob);
    const auto mallory = Connect("ws/");
    const QString tooLong(Request::DefaultMaxLength + 1, 'x');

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

} // namespace
} // namespace corvana::server
