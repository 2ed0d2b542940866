#pragma once

#include "inventory/backpack/SelectBackpackItem.h"
#include "marketplace/picker/DropdownList.h"

namespace corvana {

/// The entries of a filter list; the offer list sends the same numbers to the server.
enum class SelectSell {
    All,
    Common,
    Rare,
    Legendary,
    Epic,
    Supreme,
    Separator,
    Knife,
    Sword,
    Hammer,
    Shield,
    Pet,
    Other
};
enum class SortSell { ID, Rarity, Name, Type };

/// The item picker with a filter and a sort order, for the two sides of a new offer.
class SelectItemToSell : public corvana::SelectBackpackItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::DropdownList* rarityDropdown READ GetRarityDropdown CONSTANT)
    Q_PROPERTY(corvana::DropdownList* sortDropdown READ GetSortDropdown CONSTANT)
    Q_PROPERTY(bool sortUp MEMBER sortUp NOTIFY changed)
    Q_PROPERTY(bool backpack MEMBER backpack NOTIFY changed)

public:
    SelectItemToSell();

    using PanelOpen::Init;
    /// Adds the free built items of a kind, unsorted; any weapon kind stands for all three.
    void Init(ItemType type);
    /// What the player owns and may offer.
    void InitBackpack();
    /// What may be asked as a price.
    void InitAll();

    void OnRaritySelected(int index);
    void OnSortSelected(int index);
    Q_INVOKABLE void SortToggle(bool value);

private:
    DropdownList* GetRarityDropdown() { return &rarityDropdown; }
    DropdownList* GetSortDropdown() { return &sortDropdown; }

    void Rebuild();
    void Insert(const std::vector<BackpackPtr>& entries);
    std::vector<BackpackPtr> Sort(std::vector<BackpackPtr> entries) const;
    bool PassesFilter(const Backpack& entry) const;
    ItemClass GetClass() const;
    ItemType GetItemType() const;

    SelectSell raritySell = SelectSell::All;
    SortSell sortSell = SortSell::Rarity;
    bool sortUp = true;
    bool backpack = false;
    DropdownList rarityDropdown{DropdownList::FilterKeys(), static_cast<int>(raritySell)};
    DropdownList sortDropdown{{"ID", "Sort.Rarity", "Sort.Name", "Sort.Type"}, static_cast<int>(sortSell)};
};

} // namespace corvana
