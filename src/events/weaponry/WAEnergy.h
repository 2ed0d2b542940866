#pragma once

#include "core/time/EnergyRule.h"
#include "events/weaponry/WAData.h"

namespace corvana {

/// What moves on the merge board cost.
inline constexpr EnergyRule WAEnergy{MAX_WA_ENERGY, TIME_TO_NEW_WA_ENERGY};

} // namespace corvana
