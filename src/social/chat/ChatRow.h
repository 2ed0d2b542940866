#pragma once

#include "persistence/chat/ChatData.h"
#include "social/players/PlayerRow.h"

namespace corvana {

/// What a bubble and a row of the private list both show of a chat item.
class ChatRow : public corvana::PlayerRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the chat")
    Q_PROPERTY(QString playerMessage READ PlayerMessage CONSTANT)
    Q_PROPERTY(QString emoticonImage READ EmoticonImage CONSTANT)
    Q_PROPERTY(QString createdDateTime READ CreatedDateTime CONSTANT)

public:
    /// The item must have a card.
    explicit ChatRow(const ChatData& item) : PlayerRow(*item.user), chatData(item) {}

    const ChatData chatData;

    /// Empty unless the item is a text.
    QString PlayerMessage() const;
    /// Empty unless the item is an emoticon.
    QString EmoticonImage() const;

private:
    QString CreatedDateTime() const;
};

} // namespace corvana
