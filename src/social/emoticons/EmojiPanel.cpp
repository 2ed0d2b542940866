/*
 * Fills a picker from the shared emoticon set and turns a pick into one chat item, given both to
 * ServerClient and to onSend.
 */
#include "social/emoticons/EmojiPanel.h"

#include "persistence/chat/ServerClient.h"
#include "shell/sound/SoundManager.h"
#include "social/chat/OwnChatItem.h"

namespace corvana {

EmojiPanel::EmojiPanel()
{
    // The set is read only here, so EmoticonManager must exist before a panel is made.
    for (const Emoticon& emoticon : EmoticonManager::Self->emoticons)
        contener.Append(new ChatEmoticon(emoticon));
}

void EmojiPanel::ShowEmoji()
{
    SoundManager::Play(SoundManager::Click);
    shown_ = !shown_;
    emit changed();
}

void EmojiPanel::Set(const QString& number)
{
    shown_ = false;
    emit changed();
    SoundManager::Play(SoundManager::Click);
    const ChatData item = OwnChatItem(ChatMessageType::Emoticon, number, recipientID);
    ServerClient::Self->SendMessage(item);
    onSend(item);
}

} // namespace corvana
