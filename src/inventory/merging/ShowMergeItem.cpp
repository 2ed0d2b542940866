/*
 * Opens the merge panel and gives its button the lock state and a sample trade, a Legendary sword
 * for an Epic one.
 */
#include "inventory/merging/ShowMergeItem.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/merging/ViewMerge.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void ShowMergeItem::Open()
{
    PanelManager::Instance->Open<ViewMerge>();
}

bool ShowMergeItem::IsUnlocked()
{
    return GameData.Level >= GameData.UnlockElementMergeItems;
}

QString ShowMergeItem::UnlockLevel()
{
    // One above the stored threshold: with 4 stored the player reads 5, and IsUnlocked passes from
    // Level 4.
    return QString::number(GameData.UnlockElementMergeItems + 1);
}

ItemLook ShowMergeItem::ExampleSource()
{
    return LookOf(*BackpackManager::Instance->FindRow(ItemType::Sword, ItemClass::Legendary));
}

ItemLook ShowMergeItem::ExampleResult()
{
    return LookOf(*BackpackManager::Instance->FindRow(ItemType::Sword, ItemClass::Epic));
}

} // namespace corvana
