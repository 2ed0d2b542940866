#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <vector>

namespace corvana {

/// The theme of an event window: it chooses pictures and titles, never rules.
enum class WASprieType { Knife, Sword, Hammer, Shield, Egg, Pet, Monster };

inline constexpr int MAX_WA_ENERGY = 100;
inline constexpr int TIME_TO_NEW_WA_ENERGY = 900;

/// One tile of the merge board, counted from the top left.
struct WACell {
    int X = 0;
    int Y = 0;
    int Level = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("X", self.X);
        field("Y", self.Y);
        field("Level", self.Level);
    }
};

/// Whether a point milestone has been claimed.
struct WAOItem {
    int id = 0;
    bool claimed = false;
    bool bonus = false;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("claimed", self.claimed);
        field("bonus", self.bonus);
    }
};

/// How often a daily package can still be claimed.
struct WAPItem {
    int id = 0;
    int claimed = 0; ///< The claims left today, despite the name.

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("claimed", self.claimed);
    }
};

/// The player's state in one window of the merge event.
struct WAData {
    int id = 0;
    std::int64_t Points = 0;
    int Energy = MAX_WA_ENERGY;
    DateTime EnergyReset;
    DateTime EventStart;
    DateTime EventEnd;
    std::vector<WACell> Cells;
    std::vector<int> Received; ///< The levels whose rewards have been claimed.
    std::vector<WAOItem> ao;
    std::vector<WAPItem> ap;
    WASprieType Type = WASprieType::Knife;
    bool Promo = true;
    int Level = 1; ///< The highest tile on the board; recounted from the cells, never saved.

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("Points", self.Points);
        field("Energy", self.Energy);
        field("EnergyReset", self.EnergyReset);
        field("EventStart", self.EventStart);
        field("EventEnd", self.EventEnd);
        field("Cells", self.Cells);
        field("Received", self.Received);
        field("ao", self.ao);
        field("ap", self.ap);
        field("Type", self.Type);
        field("Promo", self.Promo);
    }
};

} // namespace corvana
