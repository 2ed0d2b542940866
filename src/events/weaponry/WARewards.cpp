/*
 * Works out which rewards of the merge event are claimed, waiting or out of reach, from the
 * player's record and the constant tables. Level states are derived on each call from Level and
 * Received, while milestones and packages keep a claim record that is created on first request.
 */
#include "events/weaponry/WARewards.h"

namespace corvana {

std::vector<ItemData> RewardItemData::Bonuses() const
{
    std::vector bonuses{rewardBonus1};
    if (rewardBonus2)
        bonuses.push_back(*rewardBonus2);
    return bonuses;
}

namespace WARewards {

namespace {

// The reference points into the vector, so a later call that adds a state to the same vector can
// leave it dangling.
template <class State>
State& FindOrAdd(std::vector<State>& states, const State& fresh)
{
    const auto found = std::ranges::find(states, fresh.id, &State::id);
    return found != states.end() ? *found : states.emplace_back(fresh);
}

} // namespace

CanGetReward StateOf(const WAData& event, int level)
{
    if (std::ranges::count(event.Received, level) > 0)
        return CanGetReward::Received;
    // With a highest tile of level 5, unclaimed levels 1 to 4 are YES and level 5 is still NO.
    return level < event.Level ? CanGetReward::YES : CanGetReward::NO;
}

WAOItem& StateOf(WAData& event, const RewardItemData& milestone)
{
    return FindOrAdd(event.ao, {.id = milestone.id});
}

WAPItem& StateOf(WAData& event, const APData& package)
{
    // A new record starts with the full daily count, because claimed counts down.
    return FindOrAdd(event.ap, {.id = package.id, .claimed = package.daily});
}

int CountWaitingLevels(const WAData& event)
{
    int count = 0;
    for (int level = 1; level <= std::ssize(itemDatas); ++level)
        count += StateOf(event, level) == CanGetReward::YES;
    return count;
}

void EnsureRewardState(WAData& event)
{
    for (const RewardItemData& milestone : Milestones)
        StateOf(event, milestone);
}

int CountWaitingMilestones(const WAData& event)
{
    int count = 0;
    for (const RewardItemData& milestone : Milestones) {
        const auto state = std::ranges::find(event.ao, milestone.id, &WAOItem::id);
        // The end check comes first because the record may be missing. A reached milestone keeps
        // waiting until both its main reward and its bonus are claimed.
        count += state != event.ao.end() && event.Points >= milestone.points && !(state->claimed && state->bonus);
    }
    return count;
}

void RenewPackages(WAData& event)
{
    for (WAPItem& state : event.ap) {
        // A state whose id is not in Packages keeps its count.
        if (const auto package = std::ranges::find(Packages, state.id, &APData::id); package != Packages.end())
            state.claimed = package->daily;
    }
}

} // namespace WARewards

} // namespace corvana
