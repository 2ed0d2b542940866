#pragma once

#include "economy/gearshop/BuyGearCart.h"
#include "inventory/items/Backpack.h"

#include <vector>

namespace corvana {

/// Draws the day's offers of gear fragments.
class BuyGearManager {
public:
    static constexpr int SlotCount = 6;

    /// Fills GameData.ShopFragment, unless it holds the day's offers already.
    static void Generate();
    /// The column of the price and quantity tables. Past the last one it starts over at the first.
    static int GetLevel(int level);
    /// An offer of one of the rows, at random.
    static BuyGearCart CreateBuyGearCart(const std::vector<BackpackPtr>& rows, BuyGearEnum kind, int price, int count);
};

} // namespace corvana
