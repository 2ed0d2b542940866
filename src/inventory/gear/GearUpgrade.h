#pragma once

#include "base/BigInt.h"
#include "inventory/items/Backpack.h"

namespace corvana {

/// What more stars cost, and how many an item can have.
namespace GearUpgrade {

inline constexpr int CommonMax = 5;
inline constexpr int RareMax = 9;
inline constexpr int LegendaryMax = 13;
inline constexpr int EpicMax = 17;
inline constexpr int MyticalMax = 25;
/// The class fragments of a first upgrade.
inline constexpr int costFragments = 4;

int MaxStars(ItemClass itemClass);
/// The price of gear with that many stars, after the discount.
BigInt NeededCurrenty(int stars);
int NeededFragments(int star, ItemClass itemClass);

/// A pet costs half, and is paid in meat.
BigInt PriceOf(const Backpack& item);
BacpackItemEnum CurrencyOf(const Backpack& item);
/// What the player has of the currency in which this item is upgraded.
BigInt BalanceFor(const Backpack& item);
/// Gives the item that many stars, at most those of its class, and lets its wearer feel the change.
void SetStars(Backpack& item, int stars);

} // namespace GearUpgrade

} // namespace corvana
