#include "social/chat/Conversation.h"

#include "base/Log.h"
#include "persistence/requests/ReplyErrors.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/ChatMessageBox.h"

namespace corvana {

void Conversation::Send()
{
    SoundManager::Play(SoundManager::Click);
    if (MessageValue.isEmpty()) {
        Log::Info("MessageValue.text == null");
        return;
    }
    SendText(std::exchange(MessageValue, {}));
    emit changed();
}

void Conversation::Paging()
{
    constexpr double SecondsBetweenPulls = 0.5;
    if (isLoading || !hasMoreData)
        return;
    LoadHistory();
    Clock::After(this, SecondsBetweenPulls, [this] { SetLoading(false); });
}

void Conversation::LoadHistory()
{
    if (!isLoading && hasMoreData)
        RequestHistory();
}

Task<> Conversation::RequestHistory()
{
    const int askedAfter = timesCleared_;
    hasAsked_ = true;
    SetLoading(true);
    const auto reply = co_await GameServer::Ask<ChatBatch::Items>(HistoryRequest(firstID));
    if (askedAfter != timesCleared_)
        co_return;

    if (const QString failure = FailureOf(reply); !failure.isEmpty()) {
        OnHistoryFailed(failure);
    } else if (reply.IsSuccess()) {
        if (reply.data.empty())
            hasMoreData = false;
        prevItemQueue.Add(reply.data);
        for (const std::optional<ChatData>& item : reply.data) {
            if (item && (firstID == -1 || item->id < firstID))
                firstID = item->id;
        }
    }
    SetLoading(false);
}

void Conversation::SetLoading(bool loading)
{
    isLoading = loading;
    emit changed();
}

void Conversation::DrawHistory()
{
    if (prevItemQueue.IsEmpty())
        return;
    // The newest page may hold items that came after some of those drawn live while it was on its way; those items
    // go below them, where they would have been drawn live, and not above the page's older items.
    const auto newer = [](const QObject& box, int id) {
        const int shownId = static_cast<const ChatMessageBox&>(box).chatData.id;
        return shownId == 0 || shownId > id;
    };
    const int count = prevItemQueue.Step(
        contentHolder, [this](const ChatData& item) { return MakeBox(item); }, newer);
    emit changed();
    if (count == 0)
        return;
    if (std::exchange(hasShownHistory_, true))
        emit olderShown(count);
    else
        emit scrollToBottom();
}

void Conversation::DrawLive(const ChatData& item)
{
    if (QObject* box = MakeBox(item)) {
        contentHolder.Append(box);
        emit scrollToBottom();
    }
}

QObject* Conversation::MakeBox(const ChatData& item)
{
    if (!item.user || Hides(*item.user))
        return nullptr;
    // An item can come both live and as history. Those drawn before the server has seen them have no id.
    if (item.id != 0 && !drawnIds_.insert(item.id).second)
        return nullptr;
    return new ChatMessageBox(item);
}

void Conversation::Clear()
{
    ++timesCleared_;
    prevItemQueue.Clear();
    drawnIds_.clear();
    contentHolder.Clear();
    firstID = -1;
    hasMoreData = true;
    hasShownHistory_ = false;
    SetLoading(false);
}

} // namespace corvana
