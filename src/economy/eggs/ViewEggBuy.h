/*
 * Gives QML the view of one egg offer. The properties drawn from offer_ are CONSTANT, since the
 * offer is a const copy that lives as long as the dialog; only adDue and timeText depend on the
 * clock and so notify through changed.
 */
#pragma once

#include "economy/eggs/EggBuy.h"
#include "economy/shop/PurchaseDialog.h"

namespace corvana {

/// Sells one egg for money, for rubies or for an ad, and pays points with it.
class ViewEggBuy : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook egg READ Egg CONSTANT)
    Q_PROPERTY(QString rarityText READ RarityText CONSTANT)
    Q_PROPERTY(QString points READ PointsText CONSTANT)
    Q_PROPERTY(QString priceText READ PriceText CONSTANT)
    Q_PROPERTY(QString priceIcon READ PriceIcon CONSTANT)
    Q_PROPERTY(QString buttonTone READ ButtonTone CONSTANT)
    Q_PROPERTY(bool forAd READ IsForAd CONSTANT)
    Q_PROPERTY(bool adDue READ IsAdDue NOTIFY changed)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY changed)

public:
    // AdReward adds these hours to the current time and stores the result in GameData.timeNextEgg,
    // so the wait belongs to the game's state and not to this dialog.
    static constexpr int adCooldownHours = 4;

    static int GetPoints(ItemClass rarity);

    explicit ViewEggBuy(const EggOffer& offer) : offer_(offer) {}

    /// Runs after a purchase with money or rubies.
    Callback<> OnBuy;

    void Init() override;
    Q_INVOKABLE void HandleBuy();

private:
    static bool IsAdDue();
    static QString TimeText();

    ItemLook Egg() const { return offer_.Look(); }
    QString RarityText() const;
    QString PointsText() const;
    QString PriceText() const;
    QString PriceIcon() const { return offer_.PriceIcon(); }
    QString ButtonTone() const { return offer_.eggBuyEnum == EggBuyEnum::Rubies ? "orange" : "blue"; }
    bool IsForAd() const { return offer_.IsForAd(); }

    void AdReward();
    void AddEgg();

    const EggOffer offer_;
};

} // namespace corvana
