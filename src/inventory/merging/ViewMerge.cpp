#include "inventory/merging/ViewMerge.h"

#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/merging/ItemMerge.h"
#include "shell/look/ColorClass.h"
#include "shell/sound/SoundManager.h"

#include <stdexcept>

namespace corvana {

ItemClass ViewMerge::ItemClassMapper::Map(ItemClass type)
{
    if (type >= ItemClass::Mythical)
        throw std::out_of_range("type");
    return static_cast<ItemClass>(static_cast<int>(type) + 1);
}

ViewMerge::ViewMerge()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        lists.Append(new ItemMerge(*this))->onSelcted.Set(this, [this](BackpackPtr entry) { OnSlotFilled(*entry); });
}

BackpackPtr ViewMerge::FirstRowOf(ItemType type, ItemClass rarity)
{
    for (const BackpackPtr& row : BackpackManager::Instance->items) {
        if (row->ItemType == type && row->ItemClass == rarity)
            return row;
    }
    return nullptr;
}

std::vector<int> ViewMerge::GetList() const
{
    std::vector<int> oids;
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
    const ItemClass newClass = ItemClassMapper::Map(itemClass);
    const int points = PointsPerClass * static_cast<int>(newClass);

    RewardRows rows;
    BackpackManager::Instance->AddRandomGearToBackBack(&rows, itemType, newClass);
    CurrencyManager::Instance->AddPoints(points);
    rows.push_back({.RewardType = RewardTypeEnum::Point, .Value = points});
    ConsumeSlots();
    RewardListManager::Instance->ShowRewards(rows);

    itemClass = ItemClass::None;
    emit changed();
}

ItemLook ViewMerge::ResultLook() const
{
    if (itemClass == ItemClass::None || IsDeadEnd())
        return {.picture = "icons/dice", .color = ColorClass::Common, .frameColor = ColorClass::FCommon};
    const ItemClass newClass = ItemClassMapper::Map(itemClass);
    return {
        .picture = "icons/dice",
        .color = ColorClass::GetClassColor(newClass),
        .frameColor = ColorClass::GetClassFColor(newClass),
        .count = ClassNameOf(newClass),
    };
}

bool ViewMerge::IsDeadEnd() const
{
    return itemClass != ItemClass::None && !FirstRowOf(itemType, ItemClassMapper::Map(itemClass));
}

void ViewMerge::OnSlotFilled(const Backpack& entry)
{
    if (itemClass == ItemClass::None) {
        itemClass = entry.ItemClass;
        itemType = entry.ItemType;
    }
    emit changed();
}

void ViewMerge::ConsumeSlots()
{
    for (ItemMerge* slot : lists.Rows<ItemMerge>()) {
        BackpackManager::Instance->RemoveItem(slot->Item());
        slot->Clear();
    }
    // Some of them may have been new.
    if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->ShowTabNew();
}

} // namespace corvana
