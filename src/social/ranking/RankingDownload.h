#pragma once

#include "base/Task.h"
#include "kit/RowModel.h"
#include "kit/widgets/FromInternetMessage.h"
#include "social/ranking/RankingItem.h"

#include <deque>

namespace corvana {

struct HttpReply;

/// One ranking as a list that is downloaded page by page, and the player's own place in it.
class RankingDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenRankingList")
    Q_PROPERTY(corvana::RowModel* rows READ Rows CONSTANT)
    Q_PROPERTY(corvana::FromInternetMessage* message READ Message CONSTANT)
    Q_PROPERTY(corvana::RankingItem* rankingItemYou READ You CONSTANT)

public:
    static constexpr int itemsPerLoad = 20;

    RankingDownload();

    RowModel* Rows() { return &rows_; }

    /// Starts that ranking from its first place; a reply to any earlier request is discarded.
    void FirstLoad(RankingType type);
    Q_INVOKABLE void OnScroll(double scrolledBy);
    /// The player's own value.
    static Decimal GetValue(RankingType type);

private:
    FromInternetMessage* Message() { return &message; }
    RankingItem* You() { return &rankingItemYou; }

    Task<> LoadNextBatch();
    void TakeReply(const HttpReply& reply);
    void TakePage(std::vector<RankingEntry> entries, std::optional<int> userPosition);
    void ShowFailure(const QString& key);
    void ShowOwnRow();
    void ProcessItemQueue();

    RowModel rows_;
    FromInternetMessage message;
    RankingItem rankingItemYou;

    RankingType rankingType = RankingType::Power;
    std::deque<RankingEntry> itemQueue;
    int offset = 0;
    bool isLoading = false;
    bool hasMoreData = true;
    int listNumber_ = 0;
};

} // namespace corvana
