/*
 * Draws task lists from a pool of templates and holds the rules that the daily and weekly
 * generators share. DrawTasks picks templates one at a time, shrinking the candidates so that
 * kinds and groups do not repeat, gives each task a target and a reward, and finally shares out
 * the points. The static helpers serve the progress reports: which kinds a report touches, where
 * the task is, and which callback follows.
 */
#include "events/checklist/CheckListGenerator.h"

#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "events/checklist/CheckList.h"
#include "events/checklist/CheckListTaskReward.h"
#include "platform/Random.h"

#include <algorithm>
#include <stdexcept>

namespace corvana {

namespace {

/// A round target; the rounding can take it below `min`.
int GetSimplifiedCount(int min, int max)
{
    // Larger ranges get coarser steps. For 12 to 25 the step is 5, and 12 / 5 is 2, so the target
    // can be 10.
    const int step = max <= 15 ? 1 : max <= 50 ? 5 : max <= 500 ? 10 : 50;
    return Random::Int(min / step, max / step + 1) * step;
}

/// Draws a template and takes its kind and its group out of the candidates.
CheckListReward GetUniqueReward(std::vector<CheckListReward>& candidates)
{
    if (candidates.empty())
        throw std::logic_error("No rewards available!");
    const CheckListReward pick = RandomUtils::Choice(candidates);
    // Drawing CollectMeat removes every Collect row; drawing OpenChest, which has NoGroup, removes
    // only its own kind.
    std::erase_if(candidates, [&](const CheckListReward& row) {
        return row.Type == pick.Type || (row.Group == pick.Group && row.Group != CheckListGroupEnum::NoGroup);
    });
    return pick;
}

SimpleTask GetRandomIfNotExist(std::vector<CheckListReward>& candidates)
{
    const CheckListReward pick = GetUniqueReward(candidates);
    SimpleTask task;
    task.Type = pick.Type;
    task.Title = task.TitleKey();
    task.Count = GetSimplifiedCount(pick.Min, pick.Max);
    CheckListTaskReward::Generate(task);
    return task;
}

/// The last share is whatever is left, which may be nothing.
std::vector<int> GetRandomPointsForTotal(std::size_t count, int total)
{
    std::vector<int> pointOptions{10, 15, 20, 25};
    std::vector<int> shares;
    while (shares.size() < count) {
        // Once no option fits, the rest goes to one task and later ones get 0. Six tasks may get
        // 25, 25, 25, 20, 5 and 0.
        const bool last = shares.size() + 1 == count || pointOptions.empty();
        shares.push_back(last ? total : RandomUtils::Choice(pointOptions));
        total -= shares.back();
        // Drops options above the remainder, so the total never falls below zero.
        std::erase_if(pointOptions, [total](int points) { return points > total; });
    }
    return shares;
}

void AdjustPointsToTotal(std::vector<SimpleTask>& tasks)
{
    // The shares add up to MaxPoints, so claiming every task is enough for the last chest.
    const std::vector<int> shares = GetRandomPointsForTotal(tasks.size(), CheckList::MaxPoints);
    for (std::size_t index = 0; index < tasks.size(); ++index)
        tasks[index].Points = shares[index];
}

} // namespace

std::vector<SimpleTask> CheckListGenerator::DrawTasks(int count) const
{
    // A copy, because drawing uses up the candidates while the pool must last for later lists.
    std::vector<CheckListReward> candidates = checkListRewards;
    std::vector<SimpleTask> tasks;
    while (std::ssize(tasks) < count)
        tasks.push_back(GetRandomIfNotExist(candidates));
    // Waits until all tasks are drawn, since the split depends on their number.
    AdjustPointsToTotal(tasks);
    return tasks;
}

// Looks at the pool, not at the drawn list, so it is false before Init.
bool CheckListGenerator::HasTemplate(CheckListEnum type) const
{
    return std::ranges::count(checkListRewards, type, &CheckListReward::Type) > 0;
}

int CheckListGenerator::FragmentBand()
{
    constexpr int lastLevels[] = {20, 50, 80};
    // The band is the number of limits passed: level 20 gives 0, 21 gives 1 and 81 gives 3, the
    // last index of the fragment tables.
    return static_cast<int>(std::ranges::count_if(lastLevels, [](int last) { return GameData.Level > last; }));
}

bool CheckListGenerator::EggTasksAllowed()
{
    return GameData.Level >= 3;
}

std::vector<CheckListEnum> CheckListGenerator::KindsAdvancedBy(CheckListEnum type)
{
    // Relies on the order of the enum: a kind placed between CreateKnife and CreateShield counts
    // as gear too.
    if (type >= CheckListEnum::CreateKnife && type <= CheckListEnum::CreateShield)
        return {type, CheckListEnum::CreateGear};
    return {type};
}

// The first match is enough, as a draw never repeats a kind. The pointer goes into the vector and
// must not be kept once the list is cleared or refilled.
SimpleTask* CheckListGenerator::FindTask(std::vector<SimpleTask>& tasks, CheckListEnum type)
{
    const auto found = std::ranges::find(tasks, type, &SimpleTask::Type);
    return found == tasks.end() ? nullptr : &*found;
}

void CheckListGenerator::Advance(SimpleTask& task, const Decimal& value, Callback<>& onComplete, Callback<>& onUpdate)
{
    // Added before the test, so the report that reaches the target already calls onComplete.
    task.Current += value;
    if (task.IsComplete())
        onComplete();
    else
        onUpdate();
}

} // namespace corvana
