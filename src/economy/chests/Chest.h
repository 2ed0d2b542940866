#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/BacpackItemEnum.h"
#include "shell/look/UIManagerEnums.h"

#include <QString>

#include <array>

namespace corvana {

/// What a kind of chest holds: fragments of random items, a pack of money and points.
struct Chest {
    static constexpr int CommonFragments = 10;
    static constexpr std::array RareClasses{ItemClass::Rare, ItemClass::Epic, ItemClass::Legendary,
                                            ItemClass::Mythical};

    const char* NameKey;
    /// For each of RareClasses.
    std::array<int, RareClasses.size()> Fragments;
    BacpackItemEnum Pack;
    int Money;
    ItemClass PackClass;
    int Points;
    /// What a purchase reports; 0 for nothing.
    int TrackingValue;
    /// How many of 99 bought chests hold a Mythical fragment on top.
    int MythicalChance = 0;

    /// A kind that does not exist, from a damaged save, counts as the nearest one.
    static const Chest& Of(UIManagerChest kind);
    static UIManagerChest RollNextFree();

    QString Name() const;
    RewardRows GrantFree() const;
    RewardRows GrantBought() const;
};

} // namespace corvana
