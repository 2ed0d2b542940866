#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

namespace corvana {

/// The prizes of the lucky train, each known by its catalogue ID.
namespace TrainPrizes {

/// Stands in for a ruby prize that the catalogue lacks.
inline constexpr int FallbackRubyID = 10000;

/// Draws one.
int Generate();
ItemLook Look(int id);
void Grant(RewardRows& rows, int id);

} // namespace TrainPrizes

} // namespace corvana
