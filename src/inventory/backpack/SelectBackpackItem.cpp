/*
 * Shows the entries that pass a filter and hands the chosen one to the opener. The fill operations
 * differ only in their source, their filter and whether the Remove button shows; Fill does the
 * rest. A tap on a cell and the Remove button both end in Choose, which raises onSelected and then
 * closes the panel. Filling disables removal, so an opener's EnableRemove(true) has to come
 * afterwards.
 */
#include "inventory/backpack/SelectBackpackItem.h"

#include "base/Log.h"
#include "inventory/backpack/BackpackVirtual.h"
#include "inventory/items/BackpackManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

const std::vector<BackpackPtr>& OwnedEntries()
{
    return BackpackManager::Instance->itemsInBackpack;
}

bool IsFreeAndBuilt(const Backpack& entry)
{
    return entry.HerosID == 0 && entry.Stars > 0;
}

} // namespace

// Relies on the weapon kinds being the enum values up to Hammer: a request for one of them accepts
// them all. Eggs are matched by image alone, with no check of stars or hero.
bool SelectBackpackItem::FitsSlotOf(ItemType type, const Backpack& entry)
{
    if (type == ItemType::Egg)
        return IsEgg(entry.Image);
    if (type <= ItemType::Hammer)
        return entry.ItemType <= ItemType::Hammer && IsFreeAndBuilt(entry);
    return entry.IsGear() && entry.ItemType == type && IsFreeAndBuilt(entry);
}

void SelectBackpackItem::Init(ItemType type)
{
    Fill(OwnedEntries(), RemoveButton::Shown, [type](const Backpack& entry) { return FitsSlotOf(type, entry); });
}

void SelectBackpackItem::Init(const BackpackPtr& item)
{
    Fill(OwnedEntries(), RemoveButton::Shown, [&](const Backpack& entry) {
        // Copies share an ID but differ in OID, so the given item is left out while its twins
        // stay.
        return IsFreeAndBuilt(entry) && entry.ID == item->ID && entry.OID != item->OID;
    });
}

void SelectBackpackItem::InitGear(ItemClass itemClass, ItemType itemType, const std::vector<int>& oid)
{
    Fill(OwnedEntries(), RemoveButton::Shown, [&](const Backpack& entry) {
        return IsFreeAndBuilt(entry) && entry.Fragments == 0 && entry.ItemClass == itemClass &&
               entry.ItemType == itemType && std::ranges::count(oid, entry.OID) == 0;
    });
}

void SelectBackpackItem::InitGear(ItemClass noItemClass)
{
    Fill(OwnedEntries(), RemoveButton::Hidden, [noItemClass](const Backpack& entry) {
        // The class bound is exclusive: with Epic given, Epic entries are left out.
        return entry.HerosID == 0 && entry.Fragments == 0 && !entry.NotForSale && entry.ItemClass < noItemClass;
    });
}

void SelectBackpackItem::InitBackpack()
{
    Fill(OwnedEntries(), RemoveButton::Hidden,
         [](const Backpack& entry) { return entry.HerosID == 0 && !entry.NotForSale; });
}

void SelectBackpackItem::InitAll()
{
    Fill(BackpackManager::Instance->items, RemoveButton::Hidden, [](const Backpack& row) { return !row.NotForSale; });
}

void SelectBackpackItem::AddItem(BackpackPtr item)
{
    if (item)
        createdList.Append(CreateCell(item));
    else
        Log::Warning("item nie jest pusty w SelectBacpackItem->AddItem");
}

void SelectBackpackItem::EnableRemove(bool value)
{
    removeEnabled_ = value;
    emit changed();
}

void SelectBackpackItem::Remove()
{
    SoundManager::Play(SoundManager::Click);
    Choose(nullptr);
}

void SelectBackpackItem::Fill(const std::vector<BackpackPtr>& source, RemoveButton removeButton, const Filter& matches)
{
    // The manager is initialised before the copy is made, because `source` refers to one of its
    // own lists.
    BackpackManager::Instance->Init();
    std::vector<BackpackPtr> entries = source;
    // The filter runs only here, before Fill returns, which is why callers may capture their
    // arguments by reference.
    std::erase_if(entries, [&](const BackpackPtr& entry) { return !matches(*entry); });
    createdList.Fill(static_cast<int>(entries.size()),
                     [this, entries](int index) { return CreateCell(entries[index]); });
    removeShown_ = removeButton == RemoveButton::Shown;
    // Its signal also announces the new value of `removeShown_`.
    EnableRemove(false);
}

QObject* SelectBackpackItem::CreateCell(const BackpackPtr& entry)
{
    BackpackVirtual* cell = BackpackVirtual::Create(entry);
    cell->OnlySelect = true;
    cell->onSelected.Set(this, [this, entry] { Choose(entry); });
    return cell;
}

// Null is the Remove button's answer: the opener receives null, and removal is disabled because
// nothing is chosen any longer.
void SelectBackpackItem::Choose(const BackpackPtr& entry)
{
    onSelected(entry);
    EnableRemove(entry != nullptr);
    Close();
}

} // namespace corvana
