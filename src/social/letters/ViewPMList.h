#pragma once

#include "base/Task.h"
#include "kit/RowModel.h"
#include "kit/widgets/FromInternetMessage.h"
#include "shell/panels/PanelOpen.h"
#include "social/letters/PMMessageData.h"

#include <deque>

namespace corvana {

struct HttpReply;

/// The inbox: the player's letters, downloaded page by page.
class ViewPMList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* letters MEMBER contentHolder CONSTANT)
    Q_PROPERTY(corvana::FromInternetMessage* message MEMBER message CONSTANT)

public:
    static constexpr int itemsPerLoad = 20;

    ViewPMList();

    void Init() override { FirstLoad(); }

    /// Starts again from the newest letter; a reply to any earlier request is discarded.
    void FirstLoad();
    /// The position is 1 at the top of the list and 0 at its bottom.
    Q_INVOKABLE void OnScroll(double position);

private:
    Task<> LoadNextBatch();
    /// Whether the reply was a page, even an empty one.
    bool TakeReply(const HttpReply& reply);
    void ProcessItemQueue();
    void RemoveLetter(const QObject* row);

    RowModel* contentHolder = new RowModel(this);
    FromInternetMessage* message = new FromInternetMessage(this);
    std::deque<PMMessageData> itemQueue;
    int loadNumber_ = 0;
    int offset = 0;
    bool hasMoreData = true;
    bool isLoading = false;
};

} // namespace corvana
