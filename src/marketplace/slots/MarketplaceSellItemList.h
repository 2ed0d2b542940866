#pragma once

#include "kit/RowModel.h"

namespace corvana {

/// The six sell slots. The player's offers go into them in the order of their records.
class MarketplaceSellItemList {
public:
    /// Of SellSlot.
    RowModel sellSlots;

    /// Builds the slots, once.
    void Init();
};

} // namespace corvana
