#pragma once

#include "events/checklist/ChestState.h"
#include "events/checklist/SimpleTask.h"

#include <vector>

namespace corvana {

/// The daily or the weekly list in GameData, together with its point chests.
struct CheckList {
    static constexpr int MaxPoints = 100;

    std::vector<SimpleTask>& Tasks;
    std::vector<ChestState>& Chests;

    /// Chests that the save lacks are made, locked.
    static CheckList Of(bool weekly);
    static constexpr int PointsForChest(int index) { return MaxPoints / CheckListChestCount * (index + 1); }

    /// Those of the claimed tasks.
    int Points() const;
    /// How many tasks and chests wait for the player.
    int Claimable() const;
    /// Locks or unlocks, by the points, every chest that has not been collected.
    void UpdateChests() const;
};

} // namespace corvana
