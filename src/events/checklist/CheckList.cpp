/*
 * Gives the daily and the weekly list one set of rules for points and chests, working through
 * references, so that changes land directly in GameData.
 */
#include "events/checklist/CheckList.h"

#include "core/state/GameData.h"

#include <algorithm>

namespace corvana {

CheckList CheckList::Of(bool weekly)
{
    const CheckList list{weekly ? GameData.Weekly : GameData.Daily,
                         weekly ? GameData.WeeklyGlobal : GameData.DailyGlobal};
    // The list is const, but its members are references, so the vectors behind them can still
    // change.
    list.Chests.resize(CheckListChestCount, ChestState::Locked);
    return list;
}

int CheckList::Points() const
{
    int points = 0;
    for (const SimpleTask& task : Tasks)
        points += task.Claimed ? task.Points : 0;
    return points;
}

int CheckList::Claimable() const
{
    const auto waits = [](const SimpleTask& task) { return task.IsComplete() && !task.Claimed; };
    return static_cast<int>(std::ranges::count_if(Tasks, waits) + std::ranges::count(Chests, ChestState::Available));
}

void CheckList::UpdateChests() const
{
    for (int index = 0; index < CheckListChestCount; ++index) {
        // Collected is final; the other two states are recomputed from the points of claimed tasks
        // each time.
        if (Chests[index] != ChestState::Collected)
            Chests[index] = Points() >= PointsForChest(index) ? ChestState::Available : ChestState::Locked;
    }
}

} // namespace corvana
