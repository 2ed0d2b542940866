#pragma once

#include "base/Task.h"
#include "kit/RowModel.h"
#include "kit/widgets/FromInternetMessage.h"

#include <deque>

namespace corvana {

class HttpRequest;
struct HttpReply;

/// The base of a list that is downloaded page by page: its rows, which appear one by one, and its status line.
class PagedList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(corvana::RowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(corvana::FromInternetMessage* message READ Message CONSTANT)

public:
    static constexpr int itemsPerLoad = 20;

    PagedList();

    RowModel* Rows() { return &contentHolder; }

    /// Starts again at the first page, as does the reload button.
    void FirstLoad();
    /// Drops the rows, the items that wait for theirs, and the page that is on its way. Nothing loads until FirstLoad.
    void ClearHolder();

signals:
    /// The last item of a page has its row.
    void pageShown();

protected:
    /// Asks for the page at `offset`.
    virtual HttpRequest PageRequest() const = 0;
    /// Gives whether the reply was a page, even an empty one; only then does `offset` move on.
    virtual bool TakeReply(const HttpReply& reply) = 0;

    /// Does nothing while a page is on its way, or when none is left.
    Task<> LoadNextBatch();
    void ShowError(const QString& key) { message.SetMessage(key, FromInternetMessage::Type::Error, true); }
    void ShowEmpty(const QString& key) { message.SetMessage(key, FromInternetMessage::Type::Info, true); }

    RowModel contentHolder;
    FromInternetMessage message;
    /// Each makes the row of one item that has arrived.
    std::deque<std::function<QObject*()>> itemQueue;
    int offset = 0;
    bool hasMoreData = false;

private:
    FromInternetMessage* Message() { return &message; }
    void ProcessItemQueue();

    bool isLoading = false;
    int timesCleared_ = 0;
};

} // namespace corvana
