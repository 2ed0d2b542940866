#pragma once

#include "kit/widgets/PagedList.h"
#include "social/ranking/RankingItem.h"

namespace corvana {

/// One ranking as a list that is downloaded page by page, and the player's own place in it.
class RankingDownload : public corvana::PagedList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenRankingList")
    Q_PROPERTY(corvana::RankingItem* rankingItemYou READ You CONSTANT)

public:
    RankingDownload() { ShowOwnRow(); }

    /// Starts that ranking from its first place.
    void FirstLoad(RankingType type);
    Q_INVOKABLE void OnScroll(double scrolledBy);

    /// The player's own value.
    static Decimal GetValue(RankingType type);

private:
    RankingItem* You() { return &rankingItemYou; }

    HttpRequest PageRequest() const override;
    bool TakeReply(const HttpReply& reply) override;
    void TakePage(std::vector<RankingEntry> entries, std::optional<int> userPosition);
    QObject* InstantiateRankingItem(const RankingEntry& entry) const;
    void ShowOwnRow();

    RankingItem rankingItemYou;
    RankingType rankingType = RankingType::Power;
};

} // namespace corvana
