/*
 * Feeds the global page from the queue that ServerClient fills and from paged history, and leaves
 * out senders whom the player has blocked.
 */
#include "social/chat/GlobalChat.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/chat/ServerClient.h"
#include "persistence/requests/GameServer.h"
#include "social/chat/OwnChatItem.h"

namespace corvana {

GlobalChat::GlobalChat()
{
    // These come back, in their order, as history.
    ServerClient::ItemQueue.clear();
}

// At most one live item leaves the queue in a call, so a burst is spread over as many frames as it
// has items.
void GlobalChat::Drain(bool pageShown)
{
    DrawHistory();
    if (ServerClient::ItemQueue.empty())
        return;
    const ChatData item = std::move(ServerClient::ItemQueue.front());
    ServerClient::ItemQueue.pop_front();
    Log::Info("ProcessItemQueue entry != null");
    // The item is already off the queue here, so the queue does not pile up behind another page.
    if (!pageShown)
        return;
    if (item.user && Hides(*item.user))
        Log::Warning("Wiadomość od zablokowanego użytkownika została zignorowana.");
    else
        DrawLive(item);
}

void GlobalChat::SendText(const QString& text)
{
    ServerClient::Self->SendMessage(OwnChatItem(ChatMessageType::Message, text, {}));
}

HttpRequest GlobalChat::HistoryRequest(int cursor) const
{
    return GameServer::Post("v1/Chat/GetChatMessages.php").Field("id", cursor);
}

void GlobalChat::OnHistoryFailed(const QString& error)
{
    Log::Error("Wyjątek podczas pobierania wiadomości: " + error);
    // Stops further requests, including those from pulling the list, until Clear sets it again.
    hasMoreData = false;
}

// Conversation asks this for history items too, which are then dropped without a log entry.
bool GlobalChat::Hides(const UserData& sender) const
{
    return std::ranges::find(GameData.BlockUser, sender.userID) != GameData.BlockUser.end();
}

} // namespace corvana
