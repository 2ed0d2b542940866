#pragma once

#include "events/checklist/CheckListGenerator.h"

namespace corvana {

/// Fills the weekly check list and counts its progress.
class CheckListGenerateWeeklyTask : public CheckListGenerator {
public:
    static inline Callback<> onTaskComplete;
    static inline Callback<> onTaskUpdate;

    /// Builds the pool for the player's present level.
    void Init();
    /// Fills the list if it is empty.
    void GenerateReward();
    void ResetWeekly();

    /// Advances the weekly task alone; features report through CheckListGenerateDailyTask::UpdateTask.
    static void UpdateTask(CheckListEnum type, const Decimal& value);
};

} // namespace corvana
