/*
 * Fills one merge slot through the backpack picker. Select reads the class, kind and taken OIDs
 * from the panel, and the picked entry is kept here before the panel hears of it through
 * onSelcted.
 */
#include "inventory/merging/ItemMerge.h"

#include "inventory/backpack/SelectBackpackItem.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/merging/ViewMerge.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ItemMerge::Clear()
{
    item.reset();
    emit changed();
}

void ItemMerge::Select()
{
    SoundManager::Play(SoundManager::Click);
    auto* picker = PanelManager::Instance->Open<SelectBackpackItem>();
    if (viewMerge.itemClass == ItemClass::None)
        picker->InitGear(ItemClass::Mythical);
    else
        picker->InitGear(viewMerge.itemClass, viewMerge.itemType, viewMerge.GetList());
    picker->onSelected.Set(this, [this](BackpackPtr entry) {
        if (!entry)
            return;
        // Stored before both notifications, because the panel counts its filled slots by reading
        // Item().
        item = std::move(entry);
        emit changed();
        onSelcted(item);
    });
}

ItemLook ItemMerge::Look() const
{
    return item ? LookOf(*item) : ItemLook();
}

} // namespace corvana
