/*
 * Adds to a chat row what a full bubble needs: the sender's level, a translation and a menu. The
 * translation's state decides both whether the translate action is offered and whether the loading
 * sign shows, and both follow the changed signal.
 */
#pragma once

#include "social/chat/ChatRow.h"
#include "social/chatreports/ChatReport.h"
#include "social/translation/GoogleTranslator.h"

namespace corvana {

/// One bubble of the global chat or of a private conversation.
class ChatMessageBox : public corvana::ChatRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the chat")
    Q_PROPERTY(bool singleEmoji READ IsSingleEmoji CONSTANT)
    Q_PROPERTY(int playerLevel READ PlayerLevel CONSTANT)
    Q_PROPERTY(bool canTranslate READ CanTranslate NOTIFY changed)
    Q_PROPERTY(bool loadingObj READ IsTranslating NOTIFY changed)
    Q_PROPERTY(QString translateMessage MEMBER translateMessage NOTIFY changed)
    Q_PROPERTY(corvana::ChatReport* menu READ Menu CONSTANT)

public:
    using ChatRow::ChatRow;

    Q_INVOKABLE void ShowPlayer() const;
    // The menu is filled from this bubble's item at each opening, not when the bubble is made.
    Q_INVOKABLE void OpenMenu() { menu_.Init(chatData); }
    Q_INVOKABLE void Translate();

private:
    // Goes from None to Running, then to Done, or back to None on failure. Nothing leaves Done.
    enum class Translation { None, Running, Done };

    bool IsSingleEmoji() const;
    int PlayerLevel() const { return Player().level; }
    // PlayerMessage is empty for an emoticon, so this is false for one.
    bool CanTranslate() const { return translation_ == Translation::None && !PlayerMessage().isEmpty(); }
    bool IsTranslating() const { return translation_ == Translation::Running; }
    ChatReport* Menu() { return &menu_; }

    QString translateMessage;
    Translation translation_ = Translation::None;
    GoogleTranslator translator_;
    ChatReport menu_;
};

} // namespace corvana
