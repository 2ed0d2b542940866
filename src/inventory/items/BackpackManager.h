#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "economy/rewards/RewardList.h"
#include "inventory/items/Backpack.h"
#include "inventory/items/SBackpack.h"

#include <QObject>

#include <vector>

namespace corvana {

/// Holds the catalogue and everything the player owns, and is the only way into the backpack.
/// The add operations describe what they added in `rewList`, which may be null.
class BackpackManager : public QObject, public Service<BackpackManager> {
public:
    static constexpr int MaxStack = 9999;

    std::vector<BackpackPtr> items; ///< The catalogue. Every look-up takes the first match: two swords share an ID.
    std::vector<BackpackPtr> itemsInBackpack;
    std::vector<SBackpack> itemsToSell;
    std::vector<int> isNotNew; ///< The catalogue IDs that the player has looked at.

    /// AddConsumable has begun a new stack, for which an open backpack panel needs a cell.
    Callback<BackpackPtr> onConsumableAdded;

    /// Builds the catalogue, once.
    void Init();
    /// Renames the catalogue's rows; owned entries keep their texts until the next load.
    void LoadLanguage();
    static QString GetSprite(BacpackItemEnum code);

    // Each of these gives null when nothing matches.
    BackpackPtr FindRow(int id) const;
    BackpackPtr FindRow(BacpackItemEnum code) const;
    BackpackPtr FindRow(ItemType type, ItemClass itemClass) const;
    BackpackPtr RandomRow(ItemClass itemClass, std::initializer_list<ItemType> types) const;
    BackpackPtr FindOwned(BacpackItemEnum code) const;
    BackpackPtr FindByOID(int oid) const;
    /// The owned fragments or units of the item with this catalogue ID.
    BackpackPtr FindStack(int id) const;

    /// The units in the owned stack of this code.
    Decimal CountOf(BacpackItemEnum code) const;
    bool OwnsAny(ConsumableType type) const;

    /// Adds a built item when `star` is above 0, else fragments.
    void Add(RewardRows* rewList, int itemID, const Decimal& fragments, int star);
    /// Without a reward list the fragments do not count for the check lists.
    void AddItemToBackBack(RewardRows* rewList, const Decimal& fragments, const BackpackPtr& item);
    /// Draws among the class's weapons, shields, egg and egg fragment.
    void AddRandomItemToBackBack(RewardRows* rewList, ItemClass itemClass, int fragments, int star = 0);
    void AddRandomGearToBackBack(RewardRows* rewList, ItemType type, ItemClass itemClass);
    /// Adds a built item with the stars of `item`, or one star if it has none.
    void AddGearToBackBack(RewardRows* rewList, const BackpackPtr& item);
    void AddGearToBackBack(RewardRows* rewList, int id);
    /// Gives the stack that grew, the catalogue row when a new stack was begun, or null for a code without a row.
    BackpackPtr AddConsumable(int count, BacpackItemEnum type);
    BackpackPtr AddEggToBackBack(int count, ItemClass itemClass);

    void RemoveItem(BackpackPtr bp);
    /// Gives what is left: 0 when the entry is used up and removed, -1 for a null entry.
    Decimal RemoveFragments(BackpackPtr bp, const Decimal& count);
    void RemoveHeroesID(int itemID);

    /// The player has opened this entry's panel.
    void MarkSeen(Backpack& entry);
    int NewCount() const;
    /// Shows the number of new entries on the backpack's badge.
    void CheckNew() const;

private:
    void Append(BackpackPtr entry);
    void Stack(const BackpackPtr& item, const Decimal& fragments);

    bool isInitialized = false;
};

} // namespace corvana
