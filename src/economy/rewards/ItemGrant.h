#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/BacpackItemEnum.h"

namespace corvana {

/// Credits Money, Meat, Ruby or Point, and describes it in `rows`. The row keeps a fraction that the wallet drops.
void GrantCurrency(RewardRows& rows, RewardTypeEnum type, const Decimal& amount);

/// Puts `amount` of a consumable or an egg into the backpack; class fragments become those of one random item.
/// Describes it in `rows`, unless it is a consumable other than a pack or a warp stone.
void GrantItem(RewardRows& rows, BacpackItemEnum code, int amount);

/// The row of that many units of a consumable, whose value is all that they hold.
RewardList CreatePackReward(RewardTypeEnum type, BacpackItemEnum code, int amount);

} // namespace corvana
