#pragma once

#include "economy/gearshop/BuyGearCart.h"
#include "economy/shop/ShopCard.h"

namespace corvana {

/// The picture of the currency that pays for an offer, or the ad's.
QString PriceIconOf(const BuyGearCart& offer);

/// The shop's card of one slot of the day's offers. Without an offer it is empty.
class ShopBuyGear : public ShopCard {
public:
    explicit ShopBuyGear(int slot) : ID(slot) {}

    const int ID;

    void HandleOpen() override;

private:
    BuyGearCart* Offer() const;
    ShopCardFace Describe() const override;

    /// An unknown item is logged once, however often the card is refreshed.
    mutable bool reportedUnknown_ = false;
};

} // namespace corvana
