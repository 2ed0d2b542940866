#pragma once

#include "inventory/backpack/BackpackVirtual.h"

namespace corvana {

/// The cell of a weapon, a shield, a pet or an egg, whole or in fragments.
class BackpackItem : public BackpackVirtual {
private:
    void OpenDialog() override;
    void OpenEggDialog();
    /// Has the cell leave the backpack panel when a dialog raises this event.
    void DestroyOn(Callback<>& usedUp);

    void Watch(auto& dialog)
    {
        RefreshOn(dialog.OnBeforClose);
        DestroyOn(dialog.OnActionDestroy);
    }
};

} // namespace corvana
