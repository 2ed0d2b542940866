#pragma once

#include "base/Decimal.h"
#include "inventory/items/BacpackItemEnum.h"
#include "inventory/items/ItemClass.h"

#include <QString>

#include <memory>

namespace corvana {

enum class ItemType { Knife, Sword, Hammer, Shield, Pet, Consumable, ConsumableFragment, Egg };

/// What an item is or yields. Gear and egg fragments carry Fragment; pets and eggs carry Egg.
enum class ConsumableType { Ruby, Money, Fragment, TimeStone, Meat, Hero, Binoculars, Egg, NotConsume, Dynamite };

struct Backpack;
/// Entries are shared, because a dialog goes on showing an entry that has left the backpack.
using BackpackPtr = std::shared_ptr<Backpack>;

/// Anything the player can own: a row of the catalogue, or an owned entry that began as a copy of its row.
/// An entry is either a built item (Stars above 0) or a stack of fragments or units (Stars 0).
struct Backpack {
    /// The HerosID of a pet in the cave's first slot; the other two slots follow.
    static constexpr int FirstCaveSlot = 100;
    static constexpr int LastCaveSlot = 102;

    int ID = 0;
    int OID = 0; ///< Unique among owned entries; heroes and cave slots refer to it.
    QString Name;
    Decimal BaseDamage; ///< For a consumable, what one unit yields.
    Decimal BaseDPS;
    float BaseCritical = 0;
    Decimal BaseDefence;
    Decimal Damage;
    Decimal DPS;
    float Critical = 0;
    Decimal Defence;
    BacpackItemEnum Image{};
    Decimal Fragments;
    int Stars = 0;
    corvana::ItemClass ItemClass{};
    corvana::ItemType ItemType{};
    ConsumableType consumableType{};
    int HerosID = 0; ///< 0 when free, else the wearer's ID or a cave slot.
    bool isNew = true;
    QString Desc;
    bool NotForSale = false;

    /// Makes a numbered entry from a row, for the caller to put into the backpack; null for a null row.
    /// Throws std::logic_error unless exactly one of stars and fragments is given.
    static BackpackPtr New(const BackpackPtr& row, int stars, const Decimal& fragments);

    BackpackPtr Clone() const;
    /// Derives the current stats from the base stats and the stars.
    void Calculate();
    Decimal CalculateScore() const;
    Decimal CalculateDamageScore() const;

    /// A weapon, a shield or a pet, built or still in fragments.
    bool IsGear() const { return ItemType <= corvana::ItemType::Pet; }
    bool IsInCave() const { return HerosID >= FirstCaveSlot && HerosID <= LastCaveSlot; }

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("OID", self.OID);
        field("Fragments", self.Fragments);
        field("Stars", self.Stars);
    }
};

} // namespace corvana
