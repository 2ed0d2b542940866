/*
 * Chooses the dialog for gear, pets and eggs, and ties its events to the cell's refresh and, for
 * most dialogs, to its removal from the backpack.
 */
#include "inventory/backpack/BackpackItem.h"

#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/fragments/ViewFragmentItem.h"
#include "inventory/gear/ViewItem.h"
#include "inventory/nests/ViewCreateEgg.h"
#include "inventory/nests/ViewEgg.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void BackpackItem::OpenDialog()
{
    // Eggs are picked out before the fragment count is looked at, so egg fragments reach
    // ViewCreateEgg and not ViewFragmentItem.
    if (item->ItemType == ItemType::Egg)
        OpenEggDialog();
    else if (item->Fragments > 0)
        Watch(*PanelManager::Instance->Open<ViewFragmentItem>(item));
    else
        Watch(*PanelManager::Instance->Open<ViewItem>(item));
}

void BackpackItem::OpenEggDialog()
{
    if (IsEgg(item->Image)) {
        RefreshOn(PanelManager::Instance->Open<ViewEgg>(item)->OnBeforClose);
        return;
    }
    auto* dialog = PanelManager::Instance->Open<ViewCreateEgg>(item);
    Watch(*dialog);
    // The handler is tied to the backpack panel, not to this cell, which OnActionDestroy may
    // remove.
    if (OpenBackpackPanel* backpack = OpenBackpackPanel::Instance)
        dialog->OnActionCreate.Set(backpack, [backpack] { backpack->UpdateEggs(); });
}

void BackpackItem::DestroyOn(Callback<>& usedUp)
{
    usedUp.Set(this, [this] {
        // The panel is looked up when the event is raised, as it may have gone since the dialog
        // opened.
        if (OpenBackpackPanel::Instance)
            OpenBackpackPanel::Instance->RemoveItem(item);
    });
}

} // namespace corvana
