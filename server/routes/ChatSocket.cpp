#include "base/Record.h"
#include "server/ChatItem.h"
#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

/// The sender as their profile shows them, so that nobody posts as "admin" or under another player's name. The profile
/// follows each save, so it may not know yet the level of a milestone that is being announced: the level is at least
/// that of the last milestone that the player has checked.
Json Sender(LocalServer& server, const Request& card)
{
    Json sender = Players::ShownCard(server, card);
    const qint64 milestone =
        server.GetStore().Number("SELECT IFNULL(MAX(level), 0) FROM milestones WHERE userID = ?", card.UserId());
    if (milestone > sender["level"].ToLong())
        sender.Set("level", milestone);
    return sender;
}

/// The item is built anew from checked values, so that one player cannot break the history for all.
ChatItem ReadChatItem(LocalServer& server, const Request& frame)
{
    ChatItem item;
    item.user = Sender(server, frame.Object("user"));
    item.type = frame.Int("type");
    item.msgType = frame.Int("msgType");
    if (frame.Has("createTime"))
        item.createTime = frame.Long("createTime", 0, DateTime::MaxValue().ToUnixSeconds());
    if (frame.Has("message"))
        item.message = frame.Text("message");
    if (frame.Has("recipientID"))
        item.recipientID = item.type == ChatItem::Private ? frame.UserId("recipientID") : "";
    return item;
}

/// Gives the item its id.
void KeepInHistory(Store& store, ChatItem& item)
{
    Require(item.msgType == ChatItem::Text || item.msgType == ChatItem::Emoticon, "This is no chat message.");
    Require(!item.message.isEmpty(), "The message is empty.");
    item.id = store.Insert("INSERT INTO chatMessages (senderID, recipientID, item) VALUES (?, ?, '')",
                           item.user["userID"].ToString(), item.recipientID);
    store.Execute("UPDATE chatMessages SET item = ? WHERE id = ?", ToJsonText(item), item.id);
}

/// Its message is the player's place. Any other text would scroll across every screen for as long as it liked.
bool IsMilestone(const ChatItem& item)
{
    return item.msgType >= ChatItem::FirstMilestone && item.msgType <= ChatItem::LastMilestone &&
           item.message == QString::number(item.message.toInt());
}

void Deliver(LocalServer& server, ChatItem item)
{
    Require(item.msgType != ChatItem::SoldNotice && item.msgType != ChatItem::Maintenance,
            "Only the server sends this notice.");
    switch (item.type) {
    case ChatItem::Global:
        KeepInHistory(server.GetStore(), item);
        server.Chat().SendToPlayers(ToJson(item));
        break;
    case ChatItem::Private:
        Require(!item.recipientID.isEmpty(), "recipientID is missing.");
        if (item.msgType != ChatItem::FriendInvitation)
            KeepInHistory(server.GetStore(), item);
        server.Chat().SendTo(item.recipientID, ToJson(item));
        break;
    case ChatItem::Announcement:
        Require(IsMilestone(item), "A player announces only milestones.");
        server.Chat().SendToPlayers(ToJson(item));
        break;
    default:
        throw Refusal("There is no such channel.");
    }
}

} // namespace

void AddChatSocket(LocalServer& server)
{
    // recipientID is '' in the global chat; item is the frame as it was sent out, with its id.
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS chatMessages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, senderID TEXT NOT NULL, recipientID TEXT NOT NULL, item TEXT NOT NULL))");
    store.Execute("CREATE INDEX IF NOT EXISTS chatByRecipient ON chatMessages (recipientID, id)");
    store.Execute("CREATE INDEX IF NOT EXISTS chatBySender ON chatMessages (senderID, id)");
    server.OnDeleteAccount("DELETE FROM chatMessages WHERE senderID = ?1 OR recipientID = ?1");

    server.Chat().onFrame = [&server](SocketChannel::Connection& sender, const Request& frame) {
        if (frame.IsText("type") && frame.Text("type") == "register") {
            sender.UserId = frame.UserId();
        } else {
            const Request card = frame.Object("user");
            Require(card.UserId() == sender.UserId, "The sender has not registered as this player.");
            Players::Remember(server, card);
            Deliver(server, ReadChatItem(server, frame));
        }
        Players::MarkSeen(server, sender.UserId);
    };
}

} // namespace corvana::server
