/*
 * Merges a duplicate into an item. Init() fixes the price and the fragment check, SelectItem()
 * brings back a duplicate through OnSelected(), and Upgrade() charges the price before Add() takes
 * the fragments, raises the stars and removes the duplicate.
 */
#include "inventory/gear/ViewUpgadeItem.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/backpack/SelectBackpackItem.h"
#include "inventory/gear/GearUpgrade.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ClassFragments.h"
#include "inventory/items/ItemLooks.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewUpgadeItem::ViewUpgadeItem(BackpackPtr entry) : ItemDialog(std::move(entry), "Help.Gear.Upgrade")
{
    OpenedLevel = 2;
}

void ViewUpgadeItem::Init()
{
    cost = GearUpgrade::PriceOf(*item);
    const Decimal owned = ClassFragments::CountOf(item->ItemClass);
    const int needed = GearUpgrade::NeededFragments(item->Stars, item->ItemClass);
    // Worked out once, on opening; Upgrade() relies on this result instead of counting again.
    isFragments = owned >= needed;
    Fragmets = QString("%1/%2").arg(owned.ToString()).arg(needed);
    SoundManager::Play(SoundManager::Open);
}

void ViewUpgadeItem::SelectItem()
{
    SoundManager::Play(SoundManager::Click);
    auto* picker = PanelManager::Instance->Open<SelectBackpackItem>();
    // A null answer simply clears the earlier choice.
    picker->onSelected.Set(this, [this](BackpackPtr duplicate) { OnSelected(std::move(duplicate)); });
    picker->Init(item);
    picker->EnableRemove(selectedItem != nullptr);
}

void ViewUpgadeItem::Upgrade()
{
    // Without a duplicate or enough fragments nothing is charged, and the dialog just closes. It
    // also closes when the payment fails.
    if (selectedItem && isFragments) {
        SoundManager::Play(SoundManager::Click);
        if (ViewNotEnough::TryPay(GearUpgrade::CurrencyOf(*item), cost)) {
            Game::Instance->UpdateUI();
            Add();
        }
    }
    Close();
}

ItemLook ViewUpgadeItem::DuplicateLook() const
{
    return selectedItem ? LookOf(*selectedItem) : ItemLook();
}

QString ViewUpgadeItem::PriceText() const
{
    return NumberEncoder::Format(cost);
}

QString ViewUpgadeItem::ItemPriceIcon() const
{
    return BackpackManager::GetSprite(GearUpgrade::CurrencyOf(*item));
}

bool ViewUpgadeItem::IsAffordable() const
{
    // The balance is read anew on each call, but the cost stays as Init() set it.
    return GearUpgrade::BalanceFor(*item) >= cost;
}

void ViewUpgadeItem::OnSelected(BackpackPtr duplicate)
{
    selectedItem = std::move(duplicate);
    emit changed();
}

void ViewUpgadeItem::Add()
{
    // The fragments must be taken before SetStars(), since the amount needed depends on the stars
    // the item has now.
    TakeUnits(ClassFragments::StackOf(item->ItemClass), GearUpgrade::NeededFragments(item->Stars, item->ItemClass));
    // An item with 3 stars and a duplicate with 2 make 5; SetStars() cuts off what exceeds the
    // class maximum.
    GearUpgrade::SetStars(*item, item->Stars + selectedItem->Stars);
    // The exchange drops the selection as the entry goes, so a second Upgrade() finds nothing to
    // merge.
    RemoveEntry(std::exchange(selectedItem, nullptr));
}

} // namespace corvana
