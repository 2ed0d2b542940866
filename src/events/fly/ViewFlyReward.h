#pragma once

#include "economy/rewards/RewardList.h"
#include "kit/ItemLook.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

enum class FlyAdRewardType { Dollar, Ruby, Gear, FragmentRare, FragmentEpic, Meat };

/// Offers what a caught fly has carried: one unit of the day's stock, which is gone even if it is not taken.
class ViewFlyReward : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook look READ Look NOTIFY changed)

public:
    ViewFlyReward() { HelpKey = "Help.Fly"; }

    /// Runs when the reward has been taken.
    Callback<> OnWatched;

    void Init() override;
    /// Picks again, for another unit of the stock.
    void RefreshUI() { Init(); }
    /// The take button; there is no ad to watch for it.
    Q_INVOKABLE void ShowAd();

private:
    void SelectAndConsume();
    void AdReward();
    RewardRows Grant() const;
    ItemLook Look() const;

    FlyAdRewardType reward_ = FlyAdRewardType::Dollar;
    Decimal rewardValue_;
};

} // namespace corvana
