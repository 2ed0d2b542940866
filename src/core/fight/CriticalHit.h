#pragma once

#include "base/Decimal.h"

namespace corvana {

/// The damage of a hit that is critical with this chance, and then grows by the player's critical multiplier.
Decimal RollCritical(const Decimal& damage, float chance);

} // namespace corvana
