/*
 * Declares the dialog for writing a letter, with the recipient, the text limits and the length
 * counter that QML shows. The button's state comes from LetterDialog, and its changed signal also
 * refreshes the counter.
 */
#pragma once

#include "base/LetterLimits.h"
#include "base/Task.h"
#include "social/letters/LetterDialog.h"
#include "social/players/PlayerRow.h"

namespace corvana {

/// Writes a letter to one player.
class ViewSendPM : public corvana::LetterDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::PlayerRow* recipient READ Recipient CONSTANT)
    Q_PROPERTY(QString count READ Count NOTIFY changed)
    Q_PROPERTY(int maxTitleCount MEMBER maxTitleCount CONSTANT)
    Q_PROPERTY(int maxMessageCount MEMBER maxMessageCount CONSTANT)

public:
    explicit ViewSendPM(const UserData& userData) : recipient_(userData) {}

    // Tests for empty text only; a single space counts as filled in.
    bool ReadyToSend() const { return !TitleValue.isEmpty() && !MessageValue.isEmpty(); }

    Q_INVOKABLE void SetTitle(const QString& title);
    Q_INVOKABLE void SetMessage(const QString& message);
    Q_INVOKABLE void HandleSend();

private:
    static constexpr int maxTitleCount = LetterLimits::MaxTitleLength;
    // QML reads this through the property of the same name, and Count shows it beside the current
    // length.
    static constexpr int maxMessageCount = LetterLimits::MaxMessageLength;

    PlayerRow* Recipient() { return &recipient_; }
    QString Count() const;
    void UpdateGUI();
    Task<> Send();

    // Held by value, so the pointer given to QML lasts as long as the dialog. Its user ID becomes
    // the letter's addressee.
    PlayerRow recipient_;
    QString TitleValue;
    QString MessageValue;
};

} // namespace corvana
