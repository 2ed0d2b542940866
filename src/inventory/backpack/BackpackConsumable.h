#pragma once

#include "inventory/backpack/BackpackVirtual.h"

namespace corvana {

/// The cell of a stack of packs, warp stones, class fragments and the like.
class BackpackConsumable : public BackpackVirtual {
private:
    void OpenDialog() override;
};

} // namespace corvana
