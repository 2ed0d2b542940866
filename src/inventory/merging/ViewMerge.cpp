/*
 * Runs the merge panel. Each slot reports its choice to OnSlotFilled, where the first one fixes
 * class and kind for the rest. ButtonMerge then grants the new item and the points, empties the
 * slots and resets the class, so that the next choice starts afresh.
 */
#include "inventory/merging/ViewMerge.h"

#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/merging/ItemMerge.h"
#include "shell/sound/SoundManager.h"

#include <stdexcept>

namespace corvana {

ItemClass ViewMerge::ItemClassMapper::Map(ItemClass type)
{
    // None is 10, so this one comparison stops it together with Mythical. Epic, 3, still passes
    // and becomes Mythical, 4.
    if (type >= ItemClass::Mythical)
        throw std::out_of_range("type");
    return static_cast<ItemClass>(static_cast<int>(type) + 1);
}

ViewMerge::ViewMerge()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        lists.Append(new ItemMerge(*this))->onSelcted.Set(this, [this](BackpackPtr entry) { OnSlotFilled(*entry); });
}

std::vector<int> ViewMerge::GetList() const
{
    std::vector<int> oids;
    // Empty slots add nothing, so the length of the list is the number of filled slots, which
    // IsFull relies on.
    for (const ItemMerge* slot : lists.Rows<ItemMerge>()) {
        if (slot->Item())
            oids.push_back(slot->Item()->OID);
    }
    return oids;
}

void ViewMerge::ButtonMerge()
{
    if (!IsFull() || IsDeadEnd()) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    emit merged();
    // Worked out before itemClass is reset below. Three Legendary items give Epic, which is 3, and
    // so 3 * 50 = 150 points.
    const ItemClass newClass = ItemClassMapper::Map(itemClass);
    const int points = PointsPerClass * static_cast<int>(newClass);

    RewardRows rows;
    BackpackManager::Instance->AddRandomGearToBackBack(&rows, itemType, newClass);
    GrantCurrency(rows, RewardTypeEnum::Point, points);
    ConsumeSlots();
    RewardListManager::Instance->ShowRewards(rows);

    itemClass = ItemClass::None;
    emit changed();
}

ItemLook ViewMerge::ResultLook() const
{
    if (itemClass == ItemClass::None || IsDeadEnd())
        return PrizeLook("icons/dice", ItemClass::Common);
    const ItemClass newClass = ItemClassMapper::Map(itemClass);
    return PrizeLook("icons/dice", newClass, ClassNameOf(newClass));
}

bool ViewMerge::IsDeadEnd() const
{
    // None has to be ruled out first, since Map throws for it.
    return itemClass != ItemClass::None &&
           !BackpackManager::Instance->FindRow(itemType, ItemClassMapper::Map(itemClass));
}

void ViewMerge::OnSlotFilled(const Backpack& entry)
{
    // Later choices, including a replacement in the first slot, leave class and kind as they are.
    if (itemClass == ItemClass::None) {
        itemClass = entry.ItemClass;
        itemType = entry.ItemType;
    }
    emit changed();
}

void ViewMerge::ConsumeSlots()
{
    for (ItemMerge* slot : lists.Rows<ItemMerge>()) {
        // The entry must be handed over before Clear drops the slot's pointer to it.
        BackpackManager::Instance->RemoveItem(slot->Item());
        slot->Clear();
    }
    // Some of them may have been new.
    if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->ShowTabNew();
}

} // namespace corvana
