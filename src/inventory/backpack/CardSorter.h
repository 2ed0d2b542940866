#pragma once

#include "inventory/items/Backpack.h"

namespace corvana {

/// The order of a backpack tab: built items before stacks, then by kind, the best and the most first.
struct CardSorter {
    /// Negative when `x` comes first, positive when `y` does.
    static int Compare(const BackpackPtr& x, const BackpackPtr& y);

    bool operator()(const BackpackPtr& x, const BackpackPtr& y) const { return Compare(x, y) < 0; }
};

} // namespace corvana
