#pragma once

#include "base/Callback.h"
#include "kit/RowModel.h"
#include "persistence/chat/ChatData.h"
#include "social/emoticons/EmoticonManager.h"

namespace corvana {

/// One button of the emoticon picker.
class ChatEmoticon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a cell of the picker")
    Q_PROPERTY(QString number READ ID CONSTANT)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString image READ Image CONSTANT)

public:
    explicit ChatEmoticon(Emoticon emoticon) : emoticon_(std::move(emoticon)) {}

private:
    QString ID() const { return QString::number(emoticon_.ID); }
    QString Name() const { return emoticon_.Name; }
    QString Image() const { return emoticon_.Image; }

    Emoticon emoticon_;
};

/// The emoticon picker of one chat page. A pick is sent at once.
class EmojiPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a page of the chat")
    Q_PROPERTY(corvana::RowModel* cells READ Cells CONSTANT)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)

public:
    EmojiPanel();

    /// Empty for the global chat.
    QString recipientID = "";
    Callback<ChatData> onSend;

    /// Shows the picker, or hides it again.
    Q_INVOKABLE void ShowEmoji();
    /// Sends the emoticon of that number, and hides the picker.
    Q_INVOKABLE void Set(const QString& number);

signals:
    void changed();

private:
    RowModel* Cells() { return &contener; }

    RowModel contener;
    bool shown_ = false;
};

} // namespace corvana
