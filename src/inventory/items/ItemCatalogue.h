#pragma once

#include "inventory/items/Backpack.h"

#include <vector>

namespace corvana {

/// Every item the game knows, without names. Order matters: look-ups take the first match and draws go by position.
std::vector<BackpackPtr> BuildItemCatalogue();

} // namespace corvana
