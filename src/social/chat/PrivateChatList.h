#pragma once

#include "base/Callback.h"
#include "base/Task.h"
#include "social/chat/ChatBatch.h"
#include "social/chat/ChatRow.h"

namespace corvana {

/// One conversation in the private list: the partner, and what was last said.
class PrivateChatMessage : public corvana::ChatRow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of the private list")
    Q_PROPERTY(QString preview READ Preview CONSTANT)

public:
    using ChatRow::ChatRow;

    Callback<UserData> onOpen;
    Callback<> onDeleted;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Delete();

private:
    Task<> DeleteAsync();
    QString Preview() const { return PlayerMessage().simplified(); }
};

/// The list of the player's private conversations. It is fetched once, when the chat panel is made.
class PrivateChatList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page of the chat")
    Q_PROPERTY(corvana::RowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading READ IsAwaitingRows NOTIFY changed)

public:
    Callback<UserData> onOpen;

    Task<> Load();
    /// One frame's work.
    void Drain();
    /// Removes the rows of that partner.
    void Delete(const QString& userID);

signals:
    void changed();

private:
    QObject* MakeRow(const ChatData& entry);
    RowModel* Rows() { return &contentHolder; }
    bool IsAwaitingRows() const { return isLoading || !itemQueue.IsEmpty(); }

    RowModel contentHolder;
    ChatBatch itemQueue;
    bool isLoading = false;
};

} // namespace corvana
