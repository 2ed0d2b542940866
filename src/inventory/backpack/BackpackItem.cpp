#include "inventory/backpack/BackpackItem.h"

#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/fragments/ViewFragmentItem.h"
#include "inventory/gear/ViewItem.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void BackpackItem::OpenDialog()
{
    if (item->ItemType == ItemType::Egg)
        return;
    if (item->Fragments > 0)
        Watch(*PanelManager::Instance->Open<ViewFragmentItem>(item));
    else
        Watch(*PanelManager::Instance->Open<ViewItem>(item));
}

void BackpackItem::DestroyOn(Callback<>& usedUp)
{
    usedUp.Set(this, [this] {
        if (OpenBackpackPanel::Instance)
            OpenBackpackPanel::Instance->RemoveItem(item);
    });
}

} // namespace corvana
