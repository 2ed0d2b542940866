#pragma once

#include "economy/rewards/RewardList.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

class RewardCard;

/// Reveals the pending rewards one large card at a time, then all together as small cards.
class ViewRewardList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by RewardListManager")
    Q_PROPERTY(corvana::RowModel* largeCards READ LargeCards CONSTANT)
    Q_PROPERTY(corvana::RowModel* smallCards READ SmallCards CONSTANT)
    Q_PROPERTY(int revealed MEMBER rewardCurrent NOTIFY changed)
    Q_PROPERTY(bool revealing READ IsRevealing NOTIFY changed)

public:
    /// The seconds that every flight takes.
    static constexpr double moveSpeed = 0.5;

    bool animationsComplete = false;
    /// Lets a card take twice as long to leave.
    bool isAccelerated = false;

    void Init() override;
    /// Sends the large card away and brings the next one; closes the panel once everything has been shown.
    Q_INVOKABLE void Claim();
    /// Fades in the small cards.
    void GanerateList();

    /// Whether a press would turn to another card rather than take the rewards.
    bool IsRevealing() const { return rewardListCount > 1 && !summaryShown_; }
    RowModel* LargeCards() { return &rElements; }
    RowModel* SmallCards() { return &slots_; }

signals:
    /// A large card has reached the centre.
    void cardArrived();

private:
    void MoveItem();
    void SendAway(RewardCard* card);

    RowModel rElements;
    RowModel slots_;
    /// The rows pending when the panel opened. Another panel's claim may empty the pending list before this one has
    /// revealed them, and it must still be able to show them and close.
    RewardRows rows_;
    int rewardListCount = 0;
    int rewardCurrent = 0;
    bool summaryShown_ = false;
};

} // namespace corvana
