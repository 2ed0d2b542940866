/*
 * Feeds two bars from two queues, each emptied by its own coroutine. A new item starts that
 * coroutine only if it is not running; otherwise the running loop reaches the item in its turn.
 * Notices also wait for announcements, and ShowAnnouncements starts them when its queue is empty.
 * The two display flags both show the bars and keep a second loop from starting.
 */
#include "social/announcements/GlobalMessageManager.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "persistence/chat/ServerClient.h"
#include "platform/Clock.h"
#include "social/chat/OwnChatItem.h"

namespace corvana {

namespace {

QString PlaceText(const QString& message)
{
    // Only English adds a suffix to the place; other languages use the message as it came.
    if (GameData.Language != "en")
        return message;
    const int place = message.toInt();
    return QString::number(place) + StringExtensions::IntSuffix(place);
}

QString AnnouncementText(const ChatData& item)
{
    // A message without a user gets a default one, so texts that name no sender, such as
    // maintenance, still work.
    const UserData sender = item.user.value_or(UserData());

    using enum ChatMessageType;
    // This range relies on the order of ChatMessageType: the level kinds must stay between
    // Level100 and Level10000, with no other kind among them.
    if (item.msgType >= Level100 && item.msgType <= Level10000)
        return Language::Format("GlobalMessage.FirstPlayerXLecel", sender.userName, PlaceText(item.message),
                                sender.level);
    switch (item.msgType) {
    case SupremeGear:
        return Language::Format("GlobalMessage.Supreme", sender.userName, Language::Load("OpenBackpack.Tab2"));
    case SupremePets:
        return Language::Format("GlobalMessage.SupremePet", sender.userName, Language::Load("OpenBackpack.Tab3"));
    case PremiumMessage:
        return Language::Format("GlobalMessage.Premium", sender.userName, item.message);
    case FriendInvitation:
        return Language::Format("Lord.InvitationGet", sender.userName);
    case ServerMaintenanceWork:
        return Language::Format("GlobalMessage.Maintenance", item.message);
    default:
        return "Message Error";
    }
}

} // namespace

void GlobalMessageManager::AddMessage(const ChatData& data)
{
    messageQueue.push_back(data);
    if (!isDisplaying)
        ShowAnnouncements();
}

void GlobalMessageManager::SendLocalMessage(const QString& message)
{
    localMessageQueue.push_back(message);
    if (!isDisplaying && !isDisplayingLocal_)
        ShowLocalMessages();
}

void GlobalMessageManager::SendMessageToServer(const ChatData& message)
{
    ServerClient::Self->SendMessage(message);
}

void GlobalMessageManager::SendMessageToServer(const QString& message, ChatMessageType chatMessageType)
{
    UserData card = OwnChatCard();
    card.gender = GameData.gender;
    SendMessageToServer(
        {.user = card, .message = message, .msgType = chatMessageType, .type = ServerMessageType::MessageGlobal});
}

Task<> GlobalMessageManager::ShowAnnouncements()
{
    constexpr double PauseSeconds = 0.1;
    isDisplaying = true;
    while (!messageQueue.empty()) {
        const ChatData item = std::move(messageQueue.front());
        messageQueue.pop_front();
        // Counted when the message's turn comes to be shown, not when it arrives.
        if (item.msgType == ChatMessageType::FriendInvitation)
            ++GameData.friendCount;
        messageText = AnnouncementText(item).simplified();
        emit changed();
        co_await Scroll();
        co_await Clock::Delay(PauseSeconds);
    }
    isDisplaying = false;
    emit changed();
    // A notice loop begun before these announcements may still be running; a second one would take
    // from the same queue.
    if (!isDisplayingLocal_)
        ShowLocalMessages();
}

Task<> GlobalMessageManager::Scroll()
{
    constexpr double scrollSpeed = 100;
    const std::function<bool()> advance = [this, start = Clock::Time()] {
        travelled_ = (Clock::Time() - start) * scrollSpeed;
        emit moved();
        // distance_ is read afresh at each check, since the bar may measure the new text after the
        // scroll has begun. At 100 units a second, a distance of 850 takes 8.5 s.
        return travelled_ >= distance_;
    };
    // Puts travelled_ back to the start before the wait, so the new text does not appear where the
    // last one ended.
    advance();
    co_await Clock::Until(advance);
}

Task<> GlobalMessageManager::ShowLocalMessages()
{
    constexpr double NoticeSeconds = 5;
    while (!localMessageQueue.empty()) {
        localMessageText = localMessageQueue.front().simplified();
        localMessageQueue.pop_front();
        // Set inside the loop, so an empty queue never shows the bar.
        isDisplayingLocal_ = true;
        emit changed();
        co_await Clock::Delay(NoticeSeconds);
    }
    isDisplayingLocal_ = false;
    emit changed();
}

} // namespace corvana
