#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <vector>

namespace corvana {

inline constexpr int MAX_DUNGEON_ENERGY = 150;
inline constexpr int TIME_TO_NEW_DUNGEON_ENERGY = 600;

/// The stored result of one cave.
struct DungeonScore {
    int CaveLevel = 0; ///< The level that the cave requires, which also identifies it.
    int Level = 0;
    int BestLevel = 0;
    std::int64_t Score = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("CaveLevel", self.CaveLevel);
        field("Level", self.Level);
        field("BestLevel", self.BestLevel);
        field("Score", self.Score);
    }
};

/// What the dungeon shop has left of one good.
struct DSID {
    int i = 0; ///< The item code.
    int c = 0; ///< The stock left.

    static void Fields(auto& self, auto&& field)
    {
        field("i", self.i);
        field("c", self.c);
    }
};

/// The player's state in the caves for the current week.
struct Dungeon {
    /// Starts with full energy and the energy clock at the present moment.
    Dungeon();

    int Pet1 = 0; ///< The OID of the pet in the slot; 0 when it is empty.
    int Pet2 = 0;
    int Pet3 = 0;
    int Coins = 0;
    int Energy = MAX_DUNGEON_ENERGY;
    DateTime EnergyReset; ///< Local time, unlike every other timer.
    std::vector<DungeonScore> Score;
    std::vector<DSID> Shop; ///< Empty until the shop first opens in the week.

    static void Fields(auto& self, auto&& field)
    {
        field("Pet1", self.Pet1);
        field("Pet2", self.Pet2);
        field("Pet3", self.Pet3);
        field("Coins", self.Coins);
        field("Energy", self.Energy);
        field("EnergyReset", self.EnergyReset);
        field("Score", self.Score);
        field("Shop", self.Shop);
    }
};

} // namespace corvana
