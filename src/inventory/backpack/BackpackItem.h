#pragma once

#include "inventory/backpack/BackpackVirtual.h"

namespace corvana {

/// The cell of a weapon, a shield, a pet or an egg, whole or in fragments.
class BackpackItem : public BackpackVirtual {
private:
    void OpenDialog() override;
};

} // namespace corvana
