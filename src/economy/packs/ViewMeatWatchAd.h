/*
 * Offers meat for an ad and tells QML, through `ready` and `buttonText`, whether the wait since
 * the last one is over.
 */
#pragma once

#include "economy/shop/PurchaseDialog.h"

namespace corvana {

/// Pays a little meat for an ad, every few hours.
class ViewMeatWatchAd : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString value READ Value CONSTANT)
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)

public:
    // Comes on top of the card's own pack; BuyMeat adds it to the title of the free card.
    static constexpr int ForWatchAd = 250;
    static constexpr int WaitHours = 4;

    Callback<> OnWatchConfirmation;

    void Init() override;
    Q_INVOKABLE void HandleWatchAd();

private:
    static QString Value() { return QString::number(ForWatchAd); }
    // Static because the wait lives in GameData, not in the dialog, so it survives closing and
    // reopening.
    static bool IsReady();
    static QString ButtonText();

    void RewardAd();
};

} // namespace corvana
