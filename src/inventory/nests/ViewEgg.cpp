#include "inventory/nests/ViewEgg.h"

#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/nests/ViewIncubator.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void ViewEgg::HandleIncubatorBtn()
{
    // The nests take eggs and give pets without telling the backpack, so it must not stay on a list.
    if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->SetTabOther();
    PanelManager::Instance->Open<ViewIncubator>();
    Close();
}

} // namespace corvana
