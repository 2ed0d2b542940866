#pragma once

#include "events/weaponry/ItemData.h"
#include "events/weaponry/WAData.h"

#include <array>
#include <optional>

namespace corvana {

/// The state of one level reward.
enum class CanGetReward { NO, YES, Received };

/// One point milestone. Its bonuses come with its main reward.
struct RewardItemData {
    int id = 0;
    int points = 0;
    ItemData reward;
    ItemData rewardBonus1;
    std::optional<ItemData> rewardBonus2 = {};

    std::vector<ItemData> Bonuses() const;
};

/// One daily package, paid for by an ad.
struct APData {
    int id = 0;
    int daily = 0;
    std::array<ItemData, 3> rewards;
};

/// What the merge event pays, the same in every window, and what of it is waiting for the player.
namespace WARewards {

using Code = BacpackItemEnum;

/// The reward of level n is element n - 1, and needs a tile of level n + 1.
inline constexpr std::array<ItemData, 11> itemDatas{{
    {Code::Money500, 1},
    {Code::CommonFragment, 10},
    {Code::RareFragment, 10},
    {Code::EggRare, 1},
    {Code::Money2K, 1},
    {Code::Meat1K, 2},
    {Code::Ruby, 2},
    {Code::Time15, 2},
    {Code::LegendaryFragment, 5},
    {Code::Meat5K, 1},
    {Code::EpicFragment, 1},
}};

inline constexpr std::array<RewardItemData, 10> Milestones{{
    {1, 50, {Code::EggCommon, 1}, {Code::EggRare, 1}},
    {2, 220, {Code::RareFragment, 5}, {Code::RareFragment, 5}, ItemData{Code::Ruby, 1}},
    {3, 500, {Code::Money1K, 1}, {Code::Meat1K, 1}},
    {4, 800, {Code::Money1K, 5}, {Code::Time15, 1}, ItemData{Code::EggRare, 5}},
    {5, 2000, {Code::RareFragment, 10}, {Code::LegendaryFragment, 1}},
    {6, 3200, {Code::Meat5K, 1}, {Code::Time15, 2}, ItemData{Code::Ruby, 5}},
    {7, 4500, {Code::EggRare, 5}, {Code::EggLegendary, 1}},
    {8, 7500, {Code::Money10K, 2}, {Code::RareFragment, 10}, ItemData{Code::EpicFragment, 2}},
    {9, 10000, {Code::LegendaryFragment, 1}, {Code::EpicFragment, 2}},
    {10, 15000, {Code::EpicFragment, 1}, {Code::MythicalFragment, 1}},
}};

inline constexpr std::array<APData, 1> Packages{{
    {1, 2, {{{Code::Money500, 1}, {Code::WAEnergy, 10}, {Code::EggCommon, 1}}}},
}};

CanGetReward StateOf(const WAData& event, int level);
/// These two add the claim state to the record when it has none yet.
WAOItem& StateOf(WAData& event, const RewardItemData& milestone);
WAPItem& StateOf(WAData& event, const APData& package);
/// Gives every milestone a claim state; one without is never counted as waiting.
void EnsureRewardState(WAData& event);

int CountWaitingLevels(const WAData& event);
int CountWaitingMilestones(const WAData& event);
/// For the daily reset.
void RenewPackages(WAData& event);

} // namespace WARewards

} // namespace corvana
