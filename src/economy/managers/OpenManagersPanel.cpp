/*
 * Makes one card for each table row and redraws them all on opening and after a purchase on any of
 * them, as each card's onUpdateUI leads to UpdateUI.
 */
#include "economy/managers/OpenManagersPanel.h"

#include "economy/managers/ManagerItem.h"
#include "economy/managers/ManagerManager.h"

namespace corvana {

OpenManagersPanel::OpenManagersPanel()
{
    for (int index = 0; index < ManagerManager::Count(); ++index)
        createdList.Append(ManagerManager::Create(index))->onUpdateUI.Set(this, [this] { UpdateUI(); });
}

void OpenManagersPanel::Init()
{
    UpdateUI();
}

void OpenManagersPanel::UpdateUI()
{
    for (ManagerItem* card : createdList.Rows<ManagerItem>())
        card->UpdatePriceUI();
}

} // namespace corvana
