#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/BacpackItemEnum.h"
#include "kit/ItemLook.h"

namespace corvana {

/// One prize of the merge event: so many of an item.
struct ItemData {
    BacpackItemEnum id{};
    int value = 0;

    /// Grants it and adds its rows. Rubies go into the backpack, and have no row.
    void ClaimReward(RewardRows& rows) const;
    /// Its card, with the count. A pack's picture shows the pack's amount.
    ItemLook Look() const;
};

} // namespace corvana
