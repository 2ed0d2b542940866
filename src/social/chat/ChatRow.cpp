/*
 * Reads the item's message according to its type, so that a view can bind to both text and image
 * and find one of them empty.
 */
#include "social/chat/ChatRow.h"

#include "social/chat/ChatDateFormat.h"
#include "social/emoticons/EmoticonManager.h"

namespace corvana {

QString ChatRow::PlayerMessage() const
{
    return chatData.msgType == ChatMessageType::Message ? chatData.message : QString();
}

QString ChatRow::EmoticonImage() const
{
    if (chatData.msgType != ChatMessageType::Emoticon)
        return {};
    // For an emoticon the message holds its number as text; toInt gives 0 if it cannot be read.
    return EmoticonManager::Self->ImageOf(chatData.message.toInt());
}

QString ChatRow::CreatedDateTime() const
{
    return ChatDateFormat::Text(chatData.createTime);
}

} // namespace corvana
