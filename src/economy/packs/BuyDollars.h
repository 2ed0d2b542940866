/*
 * Lists the money packs behind each card size and leaves the selling to PackCard.
 */
#pragma once

#include "economy/packs/PackCard.h"

namespace corvana {

/// A card of the shop's money section.
class BuyDollars : public PackCard {
public:
    explicit BuyDollars(const PackOffer& offer) : PackCard(offer, "money_buy", RewardTypeEnum::Money, Packs) {}

private:
    // A card for 100'000 matches the last two rows and so yields two packs of 50'000. PackCard
    // keeps only a span, so the table must be static.
    static constexpr Pack Packs[] = {
        {1'000, BacpackItemEnum::Money1K, 1'000},     {5'000, BacpackItemEnum::Money5K, 5'000},
        {10'000, BacpackItemEnum::Money10K, 10'000},  {25'000, BacpackItemEnum::Money25K, 25'000},
        {50'000, BacpackItemEnum::Money50K, 50'000},  {100'000, BacpackItemEnum::Money50K, 50'000},
        {100'000, BacpackItemEnum::Money50K, 50'000},
    };
};

} // namespace corvana
