#pragma once

#include "economy/shop/ShopCard.h"
#include "inventory/items/ItemClass.h"

namespace corvana {

enum class EggBuyEnum { Ads, Money, Rubies };

struct EggOffer {
    int ID;
    EggBuyEnum eggBuyEnum;
    ItemClass eggClass;
    int value; ///< The price, in money or rubies.

    bool IsForAd() const { return eggBuyEnum == EggBuyEnum::Ads; }
    QString PriceIcon() const;
    ItemLook Look() const;
};

/// A card of the shop that offers one egg.
class EggBuy : public ShopCard {
public:
    explicit EggBuy(const EggOffer& offer) : offer_(offer), lock_("egg_buy", offer.ID) {}

    void HandleOpen() override { HandleButton(); }
    void HandleButton();

private:
    ShopCardFace Describe() const override;

    const EggOffer offer_;
    PurchaseLock lock_;
};

} // namespace corvana
