#pragma once

namespace corvana {

/// Hands out a ticket for the lucky train at every tenth level.
class TicketSystem {
public:
    static constexpr int MINIMUM_LEVEL = 40;

    /// `currentLevel` is the level as the player sees it. Each level pays once.
    static void CheckForTicketReward(int currentLevel);
};

} // namespace corvana
