/*
 * Runs the conversation with one partner, whose id selects the history to fetch, the live items to
 * draw and the recipient of what is sent. Init switches partners by forgetting the old
 * conversation before asking for the new one. Deletion runs on the server first, and the page and
 * the list are told of it afterwards.
 */
#include "social/chat/OpenPrivateChat.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/chat/ServerClient.h"
#include "persistence/requests/GameServer.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/OwnChatItem.h"
#include "social/chat/PrivateChatDelete.h"

namespace corvana {

OpenPrivateChat::OpenPrivateChat()
{
    emojiPanel.onSend.Set(this, [this](const ChatData& item) { DrawLive(item); });
}

void OpenPrivateChat::Init(const UserData& user)
{
    // These come back, in their order, as history.
    ServerClient::ItemIndividualQueue.clear();
    // Has to come before LoadHistory: it ends a load still running for the previous partner, which
    // would block the new request, and makes that partner's late reply be ignored.
    Clear();
    PlayerName = user.userName.simplified();
    // HistoryRequest reads this, so it must be set before LoadHistory.
    userID = user.userID;
    emojiPanel.recipientID = user.userID;
    LoadHistory();
    emit changed();
}

void OpenPrivateChat::Drain()
{
    DrawHistory();
    if (ServerClient::ItemIndividualQueue.empty())
        return;
    const ChatData item = std::move(ServerClient::ItemIndividualQueue.front());
    ServerClient::ItemIndividualQueue.pop_front();
    // What others have written comes with their own history.
    if (item.user && item.user->userID == userID)
        DrawLive(item);
}

void OpenPrivateChat::Back()
{
    SoundManager::Play(SoundManager::Click);
    onLeave();
}

void OpenPrivateChat::Delete()
{
    SoundManager::Play(SoundManager::Click);
    DeleteWith(userID);
}

// Works on its own copy of the id, since Init may put another partner on the page while the server
// is answering.
Task<> OpenPrivateChat::DeleteWith(QString partnerID)
{
    const ServerStatus status = co_await PrivateChatDelete::SendAsync(partnerID);
    if (status != ServerStatus::Success) {
        PrivateChatDelete::ShowError();
        co_return;
    }
    // The page is left only if it still shows the deleted conversation, while onDeleted is called
    // in either case.
    if (partnerID == userID)
        onLeave();
    onDeleted(partnerID);
}

void OpenPrivateChat::SendText(const QString& text)
{
    ChatData item = OwnChatItem(ChatMessageType::Message, text, userID);
    item.type = ServerMessageType::MessageIndividual;
    ServerClient::Self->SendMessage(item);
    // Drawn at once, because Drain passes over items whose sender is not the partner.
    DrawLive(item);
}

HttpRequest OpenPrivateChat::HistoryRequest(int cursor) const
{
    return GameServer::Post("v1/PrivateChat/GetChat.php")
        .Field("ownerID", GameData.userID)
        .Field("participantID", userID)
        .Field("index", cursor);
}

// Unlike the global chat, this leaves hasMoreData alone, so another pull asks for the same page
// again with the same cursor.
void OpenPrivateChat::OnHistoryFailed(const QString& error)
{
    Log::Warning("Invalid private-chat response JSON.");
    Log::Error("Błąd podczas serializacji json: " + error);
}

} // namespace corvana
