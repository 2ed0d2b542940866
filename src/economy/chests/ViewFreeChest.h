#pragma once

#include "economy/chests/ChestDialog.h"

namespace corvana {

/// Opens the free chests that wait, and one more a day for an ad.
class ViewFreeChest : public corvana::ChestDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(int waiting READ Waiting NOTIFY changed)
    Q_PROPERTY(bool forAd READ IsForAd NOTIFY changed)

public:
    void Init() override;
    Q_INVOKABLE void GetReward();

private:
    static int Waiting();
    static bool IsForAd();

    void RewardAd();
    void GenerateReward();
};

} // namespace corvana
