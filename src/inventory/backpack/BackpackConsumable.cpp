/*
 * Opens the dialog that fits a stack of consumables and refreshes the cell when it closes.
 */
#include "inventory/backpack/BackpackConsumable.h"

#include "inventory/consumables/ViewConsumable.h"
#include "inventory/consumables/ViewConsumableFragment.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void BackpackConsumable::OpenDialog()
{
    // The item's picture decides: what CanUse rejects gets the fragment dialog.
    if (ViewConsumable::CanUse(item->Image))
        RefreshOn(PanelManager::Instance->Open<ViewConsumable>(item)->OnClose);
    else
        RefreshOn(PanelManager::Instance->Open<ViewConsumableFragment>(item)->OnClose);
}

} // namespace corvana
