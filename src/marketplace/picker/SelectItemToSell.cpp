/*
 * Offers the player's entries, or all items, for one side of a new offer, filtered and sorted.
 * InitBackpack and InitAll choose the source and remember it in the backpack flag; a change of
 * filter, order or direction goes through Rebuild, which fills the picker again from that source.
 * Insert sorts a copy of the entries and lets through those that belong to no hero, may be sold
 * and pass the filter.
 */
#include "marketplace/picker/SelectItemToSell.h"

#include "base/Log.h"
#include "inventory/items/BackpackManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// Equal entries give false in both directions, as the sort requires of its comparison.
bool ComesBefore(const Backpack& first, const Backpack& second, SortSell key)
{
    switch (key) {
    case SortSell::ID:
        return first.ID < second.ID;
    case SortSell::Rarity:
        return first.ItemClass < second.ItemClass;
    case SortSell::Name:
        return first.Name.localeAwareCompare(second.Name) < 0;
    case SortSell::Type:
        return first.ItemType < second.ItemType;
    }
    // The list's empty entry leaves the order as it is.
    return false;
}

} // namespace

SelectItemToSell::SelectItemToSell()
{
    HelpKey = "Help.Marketplace.Select";
    // The dropdown's index is cast straight to SelectSell, so FilterKeys and the enum must keep
    // the same order.
    rarityDropdown.onValueChanged.Set(this, [this](int index) { OnRaritySelected(index); });
    rarityDropdown.onSeparatorRefused.Set(this, [] { Log::Info(DropdownList::Separator()); });
    sortDropdown.onValueChanged.Set(this, [this](int index) { OnSortSelected(index); });
}

void SelectItemToSell::Init(ItemType type)
{
    for (const BackpackPtr& entry : BackpackManager::Instance->itemsInBackpack) {
        // Eggs are left out before FitsSlotOf is even asked.
        if (type != ItemType::Egg && FitsSlotOf(type, *entry))
            AddItem(entry);
    }
}

void SelectItemToSell::InitBackpack()
{
    backpack = true;
    Insert(BackpackManager::Instance->itemsInBackpack);
}

void SelectItemToSell::InitAll()
{
    backpack = false;
    Insert(BackpackManager::Instance->items);
}

void SelectItemToSell::OnRaritySelected(int index)
{
    raritySell = static_cast<SelectSell>(index);
    Rebuild();
}

void SelectItemToSell::OnSortSelected(int index)
{
    sortSell = static_cast<SortSell>(index);
    Rebuild();
}

void SelectItemToSell::SortToggle(bool value)
{
    sortUp = value;
    Rebuild();
}

void SelectItemToSell::Rebuild()
{
    SoundManager::Play(SoundManager::Click);
    if (backpack)
        InitBackpack();
    else
        InitAll();
}

void SelectItemToSell::Insert(const std::vector<BackpackPtr>& entries)
{
    Fill(Sort(entries), RemoveButton::Hidden,
         [this](const Backpack& entry) { return entry.HerosID == 0 && !entry.NotForSale && PassesFilter(entry); });
}

// Takes the entries by value, so the BackpackManager's own list keeps its order.
std::vector<BackpackPtr> SelectItemToSell::Sort(std::vector<BackpackPtr> entries) const
{
    std::ranges::stable_sort(entries, [this](const BackpackPtr& first, const BackpackPtr& second) {
        // Descending order swaps the arguments instead of reversing the result, so equal entries
        // keep their order both ways. With rarities A 1, B 3 and C 1, ascending gives A, C, B and
        // descending B, A, C.
        return sortUp ? ComesBefore(*first, *second, sortSell) : ComesBefore(*second, *first, sortSell);
    });
    return entries;
}

bool SelectItemToSell::PassesFilter(const Backpack& entry) const
{
    if (raritySell == SelectSell::All)
        return true;
    // Relies on the order of SelectSell: 1 to 5 are classes, 7 to 11 are item types and what
    // follows means consumables. The separator, 6, would reach GetItemType as -1, but the dropdown
    // refuses it.
    if (raritySell < SelectSell::Separator)
        return entry.ItemClass == GetClass();
    if (raritySell < SelectSell::Other)
        return entry.ItemType == GetItemType();
    return entry.ItemType == ItemType::Consumable || entry.ItemType == ItemType::ConsumableFragment;
}

ItemClass SelectItemToSell::GetClass() const
{
    // Shifts the filter number to start at zero: Rare is 2, Common is 1, so the result is class 1.
    // ItemClass must list its classes in the same order.
    return static_cast<ItemClass>(static_cast<int>(raritySell) - static_cast<int>(SelectSell::Common));
}

ItemType SelectItemToSell::GetItemType() const
{
    // Works the same way from Knife: Hammer is 9, Knife is 7, which gives item type 2.
    return static_cast<ItemType>(static_cast<int>(raritySell) - static_cast<int>(SelectSell::Knife));
}

} // namespace corvana
