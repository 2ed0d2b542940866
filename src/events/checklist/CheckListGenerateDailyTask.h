#pragma once

#include "events/checklist/CheckListGenerator.h"

namespace corvana {

/// Fills the daily check list, and takes every report of progress in the game.
class CheckListGenerateDailyTask : public CheckListGenerator {
public:
    static inline Callback<> onTaskComplete;
    static inline Callback<> onTaskUpdate;

    /// Builds the pool for the player's present level.
    void Init();
    /// Fills the list if it is empty.
    void GenerateReward();
    void ResetDaily();

    /// Advances the daily task, the achievement and the weekly task of this kind.
    /// A report is dropped altogether while there is no daily list.
    static void UpdateTask(CheckListEnum type, const Decimal& value);
};

} // namespace corvana
