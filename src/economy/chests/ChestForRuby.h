#pragma once

#include "economy/shop/ShopCard.h"
#include "shell/look/UIManagerEnums.h"

namespace corvana {

/// The shop's card of a chest that is sold for rubies.
class ChestForRuby : public ShopCard {
public:
    static constexpr int GoldPrice = 750;
    static constexpr int DiamondPrice = 2500;

    /// Any other price buys an iron chest.
    static UIManagerChest KindAt(int price);

    explicit ChestForRuby(int price) : price_(price) {}

    void HandleOpen() override;

private:
    ShopCardFace Describe() const override;

    const int price_;
};

} // namespace corvana
