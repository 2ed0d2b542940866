/*
 * Acts as the hub for a built item: each action opens a further dialog on the same entry and hooks
 * a callback to it. An upgrade only refreshes this view, while a disassembly or a sale closes it,
 * because the item is then gone.
 */
#include "inventory/gear/ViewItem.h"

#include "inventory/gear/GearUpgrade.h"
#include "inventory/gear/ViewDisassembleItem.h"
#include "inventory/gear/ViewPetSell.h"
#include "inventory/gear/ViewUpgadeItem.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ClassFragments.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewItem::ViewItem(BackpackPtr entry) : ItemDialog(std::move(entry), "Help.Gear")
{
    OpenedLevel = 2;
}

void ViewItem::Init()
{
    MarkSeen();
    // A save or a gift can hold more stars than the class allows.
    GearUpgrade::SetStars(*item, item->Stars);
    SoundManager::Play(SoundManager::Open);
}

void ViewItem::Upgrade()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->Open<ViewUpgadeItem>(item)->OnBeforClose.Set(this, [this] { emit changed(); });
}

void ViewItem::Disassemble()
{
    SoundManager::Play(SoundManager::Click);
    // Called in the middle of the other dialog's Disassemble(), while the entry still exists, so
    // handlers must not assume that it has already been removed.
    PanelManager::Instance->Open<ViewDisassembleItem>(item)->onDestroy.Set(this, [this] {
        Close();
        OnActionDestroy();
    });
}

void ViewItem::Sell()
{
    SoundManager::Play(SoundManager::Open);
    PanelManager::Instance->Open<ViewPetSell>(item)->OnSell.Set(this, [this] { Close(); });
}

bool ViewItem::IsMaxed() const
{
    return item->Stars >= GearUpgrade::MaxStars(item->ItemClass);
}

bool ViewItem::LooksUpgradable() const
{
    // Same kind of item, worn by nobody; comparing OID keeps the item from counting as its own
    // duplicate.
    const auto isDuplicate = [this](const BackpackPtr& other) {
        return other->ID == item->ID && other->HerosID == 0 && other->OID != item->OID;
    };
    // The fragments are compared with the fixed amount of a first upgrade, whatever stars the item
    // has.
    return std::ranges::any_of(BackpackManager::Instance->itemsInBackpack, isDuplicate) &&
           ClassFragments::CountOf(item->ItemClass) >= GearUpgrade::costFragments &&
           GearUpgrade::BalanceFor(*item) > GearUpgrade::PriceOf(*item);
}

} // namespace corvana
