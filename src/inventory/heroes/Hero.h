#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

namespace corvana {

/// One of the twelve heroes, whose stats and equipment make up the player's power.
struct Hero {
    int ID = 0;
    QString Name; ///< A language key, as is Description.
    QString Description;
    Decimal BaseDamage;
    Decimal BaseDPS;
    Decimal BaseDefence;
    BigInt BasePrice;
    float BaseCritical = 0;
    Decimal Damage;
    Decimal DPS;
    float Critical = 0;
    Decimal Defence;
    BigInt Price;
    int Count = 0; ///< The level; 0 while the hero is not owned.
    int MinLevel = 0;
    int WeaponID = 0; ///< The OID of the worn entry; 0 when the slot is empty.
    int ShieldID = 0;
    int PetID = 0;
    bool Rubies = false; ///< Levels are paid in rubies instead of money.

    /// Works out what the next level costs, keeps it in Price and returns it.
    BigInt UpdatePrice();

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("Count", self.Count);
        field("MinLevel", self.MinLevel);
        field("WeaponID", self.WeaponID);
        field("ShieldID", self.ShieldID);
        field("PetID", self.PetID);
    }
};

} // namespace corvana
