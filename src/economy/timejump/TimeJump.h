#pragma once

#include "economy/shop/ShopCard.h"

namespace corvana {

struct JumpOffer {
    const char* NameKey;
    int price;    ///< In rubies; 0 for an ad.
    int jumpTime; ///< Minutes.
    int pets;
    const char* Picture;
    float criticalChance = 0;

    QString Length() const;
};

/// The shop's card of a time jump. The free one shares its wait with the egg that an ad pays for.
class TimeJump : public ShopCard {
public:
    explicit TimeJump(const JumpOffer& offer) : offer_(offer) {}

    /// The number on a priced card's badge, shown by UpdateCount.
    int count = 0;

    void HandleOpen() override;
    void UpdateCount() { Refresh(); }

private:
    ShopCardFace Describe() const override;

    const JumpOffer offer_;
};

} // namespace corvana
