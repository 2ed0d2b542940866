#pragma once

#include "shell/panels/PanelOpen.h"
#include "social/chat/ChatRow.h"

namespace corvana {

enum class ReportReason { CommercialAd, AbusiveSpeech, Spam, IllegalContent, Pornography, Others };

/// The form that reports a chat message.
class ViewChatReport : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ChatRow* reported READ Reported CONSTANT)
    Q_PROPERTY(int checkedReason MEMBER checkedReason_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER inputField NOTIFY changed)
    Q_PROPERTY(QString counter READ Counter NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER errorText NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)

public:
    /// The longest description.
    static constexpr int Length = 100;

    explicit ViewChatReport(const ChatData& data) : reported_(data) {}

    static int GetServer(const ChatData& chatData) { return chatData.type == ServerMessageType::MessageIndividual; }

    /// Switches the box of that ReportReason on or off. Switching it off leaves the reason chosen.
    Q_INVOKABLE void ToggleReason(int reason);
    Q_INVOKABLE void Send();

signals:
    void refused();

private:
    ChatRow* Reported() { return &reported_; }
    QString Counter() const;
    /// The phrase of the first rule that is broken; empty when the report may go.
    QString Objection() const;

    ChatRow reported_;
    std::optional<ReportReason> selectedReason;
    int checkedReason_ = -1;
    QString inputField;
    QString errorText;
    bool loading = false;
};

} // namespace corvana
