#pragma once

namespace corvana {

/// One reward as the game server hands it out.
struct Reward {
    int Type = 0;      ///< A catalogue ID.
    int Value = 0;     ///< A count, or the stars.
    bool Star = false; ///< One built item with `Value` stars.

    static void Fields(auto& self, auto&& field)
    {
        field("Type", self.Type);
        field("Value", self.Value);
        field("Star", self.Star);
    }
};

} // namespace corvana
