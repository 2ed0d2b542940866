/*
 * Fills the list of private conversations in two stages: Load puts the fetched batch into
 * itemQueue, and Drain later turns queued entries into rows through MakeRow. Rows know nothing of
 * the list and report back through callbacks, so a click reaches the list's own onOpen. The
 * loading property depends on both isLoading and the queue, which is why both stages emit changed.
 */
#include "social/chat/PrivateChatList.h"

#include "base/Log.h"
#include "persistence/requests/ReplyErrors.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/PrivateChatDelete.h"

namespace corvana {

void PrivateChatMessage::Open()
{
    SoundManager::Play(SoundManager::Click);
    onOpen(Player());
}

void PrivateChatMessage::Delete()
{
    SoundManager::Play(SoundManager::Click);
    DeleteAsync();
}

Task<> PrivateChatMessage::DeleteAsync()
{
    const ServerStatus status = co_await PrivateChatDelete::SendAsync(Player().userID);
    // Nothing here touches the row after onDeleted, because the callback set in MakeRow removes it
    // from the list. On failure the row stays.
    if (status == ServerStatus::Success)
        onDeleted();
    else
        PrivateChatDelete::ShowError();
}

Task<> PrivateChatList::Load()
{
    isLoading = true;
    const auto reply =
        co_await GameServer::Ask<ChatBatch::Items>(GameServer::PostAsPlayer("v1/PrivateChat/GetList.php"));
    if (const QString failure = FailureOf(reply); !failure.isEmpty())
        Log::Error("Błąd podczas parsowania JSON: " + failure);
    itemQueue.Add(reply.data);
    isLoading = false;
    emit changed();
}

void PrivateChatList::Drain()
{
    constexpr double FocusSeconds = 0.5;
    if (itemQueue.IsEmpty())
        return;
    // A count of 0 skips the scroll; a count of 12 focuses row 11, the last one.
    if (const int count = itemQueue.Step(contentHolder, [this](const ChatData& entry) { return MakeRow(entry); }))
        contentHolder.FocusOn(count - 1, FocusSeconds);
    emit changed();
}

void PrivateChatList::Delete(const QString& userID)
{
    for (const PrivateChatMessage* row : contentHolder.Rows<PrivateChatMessage>()) {
        if (row->Player().userID == userID)
            contentHolder.Remove(row);
    }
}

QObject* PrivateChatList::MakeRow(const ChatData& entry)
{
    // A null result means no row: a message of only spaces trims to empty and is dropped.
    if (!entry.user || entry.message.trimmed().isEmpty())
        return nullptr;
    auto* row = new PrivateChatMessage(entry);
    row->onOpen.Set(this, [this](const UserData& partner) { onOpen(partner); });
    row->onDeleted.Set(this, [this, row] { contentHolder.Remove(row); });
    return row;
}

} // namespace corvana
