#pragma once

#include "economy/rewards/RewardList.h"

namespace corvana {

/// What a sector of the wheel, a calendar day or a point chest pays: rubies, one pack or warp stone of that size,
/// eggs, or fragments (`Card`) of a random item.
struct Prize {
    RewardTypeEnum Type = RewardTypeEnum::Ruby;
    int Amount = 0;
    /// Decides which eggs or fragments are paid.
    ItemClass Class = ItemClass::Common;

    /// Pays, and gives the rows for the reward display.
    RewardRows Grant() const;
};

} // namespace corvana
