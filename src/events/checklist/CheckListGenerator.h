#pragma once

#include "base/Callback.h"
#include "events/checklist/SimpleTask.h"

#include <vector>

namespace corvana {

/// A list holds at most one task of each group other than NoGroup.
enum class CheckListGroupEnum { NoGroup, Create, Collect, Spend, Fly, Ads };

/// A task that a list can draw, with the bounds of its target.
struct CheckListReward {
    CheckListEnum Type;
    CheckListGroupEnum Group;
    int Min;
    int Max;
};

/// What the daily and the weekly check list share: drawing tasks from a pool and counting progress.
class CheckListGenerator {
public:
    /// Whether the pool holds a task of that kind.
    bool HasTemplate(CheckListEnum type) const;

protected:
    /// Draws tasks of different kinds and groups, and shares 100 points among them.
    std::vector<SimpleTask> DrawTasks(int count) const;

    /// Which of the four rows of fragment targets suits the player's level.
    static int FragmentBand();
    static bool EggTasksAllowed();
    /// The kinds of task that a report advances: building anything also counts as CreateGear.
    static std::vector<CheckListEnum> KindsAdvancedBy(CheckListEnum type);
    static SimpleTask* FindTask(std::vector<SimpleTask>& tasks, CheckListEnum type);
    static void Advance(SimpleTask& task, const Decimal& value, Callback<>& onComplete, Callback<>& onUpdate);

    std::vector<CheckListReward> checkListRewards;
    bool init = false;
};

} // namespace corvana
