/*
 * Keeps the backpack's tabs, entry list and cells in step with what BackpackManager holds.
 * Choosing a tab copies, filters and sorts the manager's entries and refills the cells; between
 * tab changes, single entries are appended, redrawn or removed. `list` and `cells_` must change
 * together, since removal finds a position in one and uses it in the other.
 */
#include "inventory/backpack/OpenBackpackPanel.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "inventory/backpack/BackpackVirtual.h"
#include "inventory/backpack/CardSorter.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

namespace {

OpenBackpackPanel::TabType TabOf(const Backpack& entry)
{
    using enum OpenBackpackPanel::TabType;
    switch (entry.ItemType) {
    case ItemType::Consumable:
        return Consumables;
    case ItemType::Pet:
    case ItemType::Egg:
        return Pets;
    case ItemType::ConsumableFragment:
        return Others;
    default:
        return Weapons;
    }
}

void ShowMeatInTopBar(bool shown)
{
    GameData.UnlockMeat = shown;
    Game::Instance->UpdateUI();
}

} // namespace

void OpenBackpackPanel::Init()
{
    // A panel that is still on its way out hands over to this one.
    Instance = this;
    ID = PanelID;
    ShowMeatInTopBar(true);
    BackpackManager::Instance->Init();
    BackpackManager::Instance->onConsumableAdded.Set(this, [this](BackpackPtr entry) { AddItem(std::move(entry)); });
    ShowTabNew();
    // Set before the first tab is activated, so that a page raised by that activation reaches
    // ShowTab.
    tabs.OnPage.Set(this, [this](int page) { ShowTab(static_cast<TabType>(page)); });
    tabs.ActivateTab(static_cast<int>(TabType::Consumables));
}

void OpenBackpackPanel::Close()
{
    // A repeated Close during the exit must not hide the meat again, as a newer panel may have
    // turned it on by then.
    if (!IsClosing())
        ShowMeatInTopBar(false);
    PanelOpen::Close();
}

void OpenBackpackPanel::TearDown()
{
    PanelOpen::TearDown();
    // If a newer panel has taken over, clearing Instance would cut the dialogs off from the open
    // backpack.
    if (Instance == this)
        Instance.clear();
}

void OpenBackpackPanel::ShowTabNew()
{
    for (int tab = 0; tab < TabCount; ++tab) {
        const auto isNews = [tab](const BackpackPtr& entry) {
            return entry->isNew && TabOf(*entry) == static_cast<TabType>(tab);
        };
        tabs.SetNews(tab, std::ranges::any_of(BackpackManager::Instance->itemsInBackpack, isNews));
    }
}

void OpenBackpackPanel::SetTabOther()
{
    tabs.ActivateTab(static_cast<int>(TabType::Others));
}

void OpenBackpackPanel::AddItem(BackpackPtr item)
{
    if (!item) {
        Log::Warning("item nie jest pusty w OpenBacpackPanel=>CreateItem");
        return;
    }
    // The list takes its copy before `item` is moved from.
    list.push_back(item);
    cells_.Append(BackpackVirtual::Create(std::move(item)));
}

void OpenBackpackPanel::UpdateConsumable(int id)
{
    for (BackpackVirtual* cell : cells_.Rows<BackpackVirtual>()) {
        if (cell->item->OID == id)
            cell->UpdateGUI();
    }
}

void OpenBackpackPanel::UpdateEggs()
{
    for (BackpackVirtual* cell : cells_.Rows<BackpackVirtual>()) {
        if (cell->item->ItemType == ItemType::Egg)
            cell->UpdateGUI();
    }
}

void OpenBackpackPanel::RemoveItem(const BackpackPtr& item)
{
    const auto found = std::ranges::find(list, item);
    if (found == list.end())
        return;
    // Taken before the erase, which invalidates `found`.
    const auto index = static_cast<int>(found - list.begin());
    list.erase(found);
    cells_.RemoveAt(index);
}

void OpenBackpackPanel::ShowTab(TabType tab)
{
    list = BackpackManager::Instance->itemsInBackpack;
    // The Others tab is for merging, so it gets no cells, whatever TabOf says.
    std::erase_if(list, [tab](const BackpackPtr& entry) { return tab == TabType::Others || TabOf(*entry) != tab; });
    // Stable, so entries that CardSorter ranks equal keep their order in the backpack.
    std::ranges::stable_sort(list, CardSorter());
    // Cells are made later, so the lambda owns a copy of the entries instead of reading `list`,
    // which can change in between.
    cells_.Fill(static_cast<int>(list.size()),
                [entries = list](int index) { return BackpackVirtual::Create(entries[index]); });
}

} // namespace corvana
