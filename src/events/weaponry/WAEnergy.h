#pragma once

#include "events/weaponry/WAData.h"

/// The energy that moves on the merge board cost. It comes back only when somebody looks at it.
namespace corvana::WAEnergy {

void Spend(WAData& event, int amount, DateTime now);
/// Adds a point for each whole period since `EnergyReset`, up to the maximum.
void Regenerate(WAData& event, DateTime now);
qint64 SecondsToNextPoint(const WAData& event, DateTime now);

} // namespace corvana::WAEnergy
