#pragma once

#include "base/Decimal.h"
#include "inventory/items/ItemClass.h"

#include <vector>

namespace corvana {

enum class RewardTypeEnum {
    Point = 1,
    Money,
    Ruby,
    Card,
    Gear,
    Time = 11,
    Meat,
    Binoculars,
    CashPack,
    RubiesPack,
    MeatPack,
    Egg,
    Ticket,
    Dynamite25,
    Dynamite50,
    Dynamite100,
    WAEnergy,
};

/// Describes one thing that has been granted, for the reward display; making a row grants nothing.
struct RewardList {
    RewardTypeEnum RewardType{};
    ItemClass RewardClass = ItemClass::Common;
    int ItemID = 0; ///< A catalogue ID; 0 for plain currencies.
    Decimal Value;  ///< The amount; minutes for a Time row.
};

using RewardRows = std::vector<RewardList>;

} // namespace corvana
