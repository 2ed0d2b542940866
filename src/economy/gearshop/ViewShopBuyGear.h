#pragma once

#include "economy/gearshop/BuyGearCart.h"
#include "economy/shop/PurchaseDialog.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

namespace corvana {

/// Sells one of the day's offers of gear fragments, and shows what the finished item would be worth.
class ViewShopBuyGear : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook look READ Look CONSTANT)
    Q_PROPERTY(QString itemClass READ ClassName CONSTANT)
    Q_PROPERTY(QVariantList stats READ Stats CONSTANT)
    Q_PROPERTY(bool forAd READ IsForAd CONSTANT)
    Q_PROPERTY(bool forRubies READ IsForRubies CONSTANT)
    Q_PROPERTY(QString cost READ Cost CONSTANT)
    Q_PROPERTY(QString iconCost READ IconCost CONSTANT)
    Q_PROPERTY(QString offerAvailable READ OfferAvailable NOTIFY changed)

public:
    /// The offer's item must be in the catalogue.
    explicit ViewShopBuyGear(const BuyGearCart& offer);

    Callback<> OnBuy;

    void Init() override;
    Q_INVOKABLE void HandleBuy();

private:
    static QString OfferAvailable();

    ItemLook Look() const;
    QString ClassName() const;
    /// An icon and a text for each base stat that the item has.
    QVariantList Stats() const;
    bool IsForAd() const { return buyGearItem.buyType == BuyGearEnum::WatchAd; }
    bool IsForRubies() const { return buyGearItem.buyType == BuyGearEnum::Rubbies; }
    QString Cost() const;
    QString IconCost() const;

    void Buy();

    const BuyGearCart buyGearItem;
    const BackpackPtr item;
};

} // namespace corvana
