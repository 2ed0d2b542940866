/*
 * Builds the player's outgoing items from the current game state, stamped with the present time in
 * UTC seconds.
 */
#include "social/chat/OwnChatItem.h"

#include "core/state/GameData.h"
#include "platform/Clock.h"

namespace corvana {

UserData OwnChatCard()
{
    return {.userID = GameData.userID,
            .userName = GameData.userName,
            .flag = GameData.flag,
            .image = GameData.LordIconID,
            .level = GameData.Level};
}

// The recipient decides the server type: with an id the item is private, without one it is global.
// The id is not set here.
ChatData OwnChatItem(ChatMessageType kind, const QString& message, const QString& recipientID)
{
    return {.user = OwnChatCard(),
            .message = message,
            .createTime = Clock::UtcNow().ToUnixSeconds(),
            .recipientID = recipientID,
            .msgType = kind,
            .type = recipientID.isEmpty() ? ServerMessageType::ChatGlobal : ServerMessageType::MessageIndividual};
}

} // namespace corvana
