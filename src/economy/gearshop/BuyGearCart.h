/*
 * Holds one offer as plain data. Fields names its members for a visitor; self is deduced, so the
 * same list serves a const offer and a mutable one.
 */
#pragma once

#include "base/Decimal.h"

namespace corvana {

enum class BuyGearEnum { WatchAd, Rubbies, Money };

/// One of today's offers of gear fragments.
struct BuyGearCart {
    int ID = 0;
    BuyGearEnum buyType = BuyGearEnum::WatchAd;
    Decimal cost;
    int count = 0;
    bool purchased = false;

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("buyType", self.buyType);
        field("cost", self.cost);
        field("count", self.count);
        field("purchased", self.purchased);
    }
};

} // namespace corvana
