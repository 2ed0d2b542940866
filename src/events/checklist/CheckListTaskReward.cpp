/*
 * Draws the reward of a check-list task and later pays it. Generate stores the kind and count in
 * the task itself, and both are saved with it, so the reward shown is the one paid. GetReward
 * passes them to Grant, which fills the wallet or the backpack and describes the result in rows,
 * and then adds the task's points.
 */
#include "events/checklist/CheckListTaskReward.h"

#include "core/numbers/RandomUtils.h"
#include "economy/rewards/ItemGrant.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"

#include <array>

namespace corvana {

namespace CheckListTaskReward {
namespace {

using enum CheckListTaskRewardEnum;

/// One row is drawn and then one of its entries, so a repeated entry is that much likelier.
constexpr std::array<std::array<CheckListTaskRewardEnum, 4>, 5> RewardOdds{{
    {Dollars, Dollars, Dollars, Rubies},
    {Meat, Meat, Meat, Rubies},
    {Fragment, Fragment, Fragment, FragmentRare},
    {Time, Time, Time, Egg},
    {Dollars, Dollars, Meat, FragmentLegendary},
}};

std::vector<int> RewardCounts(CheckListTaskRewardEnum reward)
{
    constexpr int common = static_cast<int>(ItemClass::Common);
    switch (reward) {
    case Meat:
        return {100, 200, 500};
    case Dollars:
        return {200, 500, 1000};
    case Rubies:
        return {5};
    case Fragment:
        return {5, 10};
    case FragmentRare:
        return {1, 5};
    case FragmentLegendary:
        return {1};
    case Time:
        return {5, 10, 15};
    // The values are item classes, which Grant casts back. With even draws, four eggs in five are
    // Common.
    case Egg:
        return {common, common, common, common, static_cast<int>(ItemClass::Rare)};
    }
    // Each kind returns above. A new one needs its own case, since reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

BacpackItemEnum WarpStoneOf(int minutes)
{
    switch (minutes) {
    case 10:
        return BacpackItemEnum::Time10;
    case 15:
        return BacpackItemEnum::Time15;
    case 30:
        return BacpackItemEnum::Time30;
    default:
        // Takes 5 minutes, as well as any value without a case of its own.
        return BacpackItemEnum::Time5;
    }
}

RewardRows Grant(CheckListTaskRewardEnum reward, const Decimal& count)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    RewardRows rows;
    switch (reward) {
    case Meat:
        GrantCurrency(rows, RewardTypeEnum::Meat, count);
        break;
    case Dollars:
        GrantCurrency(rows, RewardTypeEnum::Money, count);
        break;
    case Rubies:
        GrantCurrency(rows, RewardTypeEnum::Ruby, count);
        break;
    case Fragment:
        backpack.AddRandomItemToBackBack(&rows, ItemClass::Common, count.ToInt());
        break;
    case FragmentRare:
        backpack.AddRandomItemToBackBack(&rows, ItemClass::Rare, count.ToInt());
        break;
    case FragmentLegendary:
        backpack.AddRandomItemToBackBack(&rows, ItemClass::Legendary, count.ToInt());
        break;
    case Time:
        // One item is added whatever the count: the minutes choose which item it is, and the row
        // shows them.
        backpack.AddConsumable(1, WarpStoneOf(count.ToInt()));
        rows.push_back({.RewardType = RewardTypeEnum::Time, .Value = count});
        break;
    case Egg:
        // Without an egg there is neither progress for CollectEggs nor a row, which GetReward
        // takes as nothing paid.
        if (const BackpackPtr egg = backpack.AddEggToBackBack(1, static_cast<ItemClass>(count.ToInt()))) {
            CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectEggs, 1);
            rows.push_back({RewardTypeEnum::Egg, egg->ItemClass, egg->ID, 1});
        }
        break;
    }
    return rows;
}

} // namespace

void Generate(SimpleTask& task)
{
    // With even draws each of the 20 entries has a chance of 1/20, so Dollars, with five entries,
    // comes up in 25% of tasks and Egg in 5%.
    task.reward = RandomUtils::Choice(RandomUtils::Choice(RewardOdds));
    // Drawn second, because the possible counts depend on the kind.
    task.rewardCount = RandomUtils::Choice(RewardCounts(task.reward));
}

RewardRows GetReward(const SimpleTask& task)
{
    RewardRows rows = Grant(task.reward, task.rewardCount);
    // The points go only with a reward that was really given. The caller shows nothing for empty
    // rows.
    if (rows.empty())
        return rows;
    GrantCurrency(rows, RewardTypeEnum::Point, task.Points);
    return rows;
}

} // namespace CheckListTaskReward

} // namespace corvana
