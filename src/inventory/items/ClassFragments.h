#pragma once

#include "inventory/items/Backpack.h"

namespace corvana {

/// The spare parts of each rarity, which taking gear apart yields and upgrading, building and exchanging spend.
namespace ClassFragments {

BacpackItemEnum CodeOf(ItemClass itemClass);
/// The owned stack, or null.
BackpackPtr StackOf(ItemClass itemClass);
Decimal CountOf(ItemClass itemClass);

} // namespace ClassFragments

} // namespace corvana
