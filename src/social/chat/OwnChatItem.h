#pragma once

#include "persistence/chat/ChatData.h"

namespace corvana {

/// The card that goes with whatever the player says. It leaves out the gender.
UserData OwnChatCard();

/// What the player says now: to that player, or in the global chat when there is no recipient.
ChatData OwnChatItem(ChatMessageType kind, const QString& message, const QString& recipientID);

} // namespace corvana
