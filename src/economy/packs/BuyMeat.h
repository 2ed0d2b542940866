#pragma once

#include "economy/packs/PackCard.h"

namespace corvana {

/// A card of the shop's meat section. The one that costs nothing is paid with an ad.
class BuyMeat : public PackCard {
public:
    explicit BuyMeat(const PackOffer& offer);

    void HandleOpen() override;
    void HandleWatchAd();

private:
    ShopCardFace Describe() const override;
};

} // namespace corvana
