#pragma once

#include "platform/Http.h"
#include "social/chat/ChatBatch.h"
#include "social/emoticons/EmojiPanel.h"

#include <set>

namespace corvana {

/// A page of bubbles: history that is fetched page by page, what arrives live, and the player's own line.
class Conversation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page of the chat")
    Q_PROPERTY(corvana::RowModel* boxes READ Boxes CONSTANT)
    Q_PROPERTY(corvana::EmojiPanel* emojiPanel READ GetEmojiPanel CONSTANT)
    Q_PROPERTY(QString messageValue MEMBER MessageValue NOTIFY changed)
    Q_PROPERTY(int maxLength READ GetMaxLength CONSTANT)
    Q_PROPERTY(bool loading READ IsAwaitingRows NOTIFY changed)

public:
    static constexpr int MaxLength = 300;

    QString MessageValue;

    RowModel* Boxes() { return &contentHolder; }

    Q_INVOKABLE void Send();
    /// The list has been pulled past its top: asks for the next older page.
    Q_INVOKABLE void Paging();
    /// Asks for the next page, unless one is on its way or none is left.
    void LoadHistory();

signals:
    void changed();
    void scrollToBottom();
    /// That many older bubbles now stand above those that the player was reading.
    void olderShown(int count);

protected:
    virtual void SendText(const QString& text) = 0;
    /// The cursor is the smallest id received so far, or -1 for the newest page.
    virtual HttpRequest HistoryRequest(int cursor) const = 0;
    virtual void OnHistoryFailed(const QString& error) = 0;
    virtual bool Hides(const UserData& /*sender*/) const { return false; }

    void DrawHistory();
    void DrawLive(const ChatData& item);
    /// Forgets every bubble, and any reply that is still on its way.
    void Clear();

    EmojiPanel emojiPanel;
    bool hasMoreData = true;

private:
    Task<> RequestHistory();
    void SetLoading(bool loading);
    bool IsAwaitingRows() const { return !hasAsked_ || isLoading || !prevItemQueue.IsEmpty(); }
    QObject* MakeBox(const ChatData& item);
    EmojiPanel* GetEmojiPanel() { return &emojiPanel; }
    static int GetMaxLength() { return MaxLength; }

    RowModel contentHolder;
    ChatBatch prevItemQueue;
    std::set<int> drawnIds_;
    int firstID = -1;
    int timesCleared_ = 0;
    bool hasAsked_ = false;
    bool isLoading = false;
    bool hasShownHistory_ = false;
};

} // namespace corvana
