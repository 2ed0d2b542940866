#pragma once

#include "social/chat/Conversation.h"

namespace corvana {

/// The page of the player's conversation with one partner.
class OpenPrivateChat : public corvana::Conversation {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page of the chat")
    Q_PROPERTY(QString playerName MEMBER PlayerName NOTIFY changed)

public:
    OpenPrivateChat();

    QString PlayerName;
    /// The page is done with, and the list is to take its place.
    Callback<> onLeave;
    /// The server has deleted the conversation with that player.
    Callback<QString> onDeleted;

    void Init(const UserData& user);
    /// One frame's work.
    void Drain();

    Q_INVOKABLE void Back();
    Q_INVOKABLE void Delete();

private:
    void SendText(const QString& text) override;
    HttpRequest HistoryRequest(int cursor) const override;
    void OnHistoryFailed(const QString& error) override;
    Task<> DeleteWith(QString partnerID);

    QString userID;
};

} // namespace corvana
