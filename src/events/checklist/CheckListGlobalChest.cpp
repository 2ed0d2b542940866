/*
 * Draws, shows and pays the prizes of a check list's point chests. The prize is drawn from a fixed
 * table when the chest is constructed, while SetState moves the chest through its states and makes
 * QML read them again. GetReward pays only an available chest, marks it Collected and then calls
 * onGetReward, through which CheckListPage writes the state back to the list.
 */
#include "events/checklist/CheckListGlobalChest.h"

#include "core/numbers/RandomUtils.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckList.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "shell/sound/SoundManager.h"

#include <array>

namespace corvana {

namespace {

constexpr auto normalChest = "chests/wooden";
constexpr auto normalChestOpen = "chests/wooden-open";
constexpr auto premiumChest = "chests/gold";
constexpr auto premiumChestOpen = "chests/gold-open";

/// For each chest its kinds of reward, and for each kind its prizes. One kind is drawn, then one prize.
const std::array<std::vector<std::vector<Prize>>, CheckListChestCount>& RewardConfig()
{
    using enum RewardTypeEnum;
    using enum ItemClass;
    static const std::vector<Prize> rareFragments{{Card, 5, Rare}, {Card, 10, Rare}};
    // The rows follow the order of PointsEnum, whose value GenerateReward uses as the index, so
    // the two must change together.
    static const std::array<std::vector<std::vector<Prize>>, CheckListChestCount> config{{
        {{{MeatPack, 200}, {MeatPack, 500}}, {{CashPack, 200}, {CashPack, 500}}},
        {{{MeatPack, 500}, {MeatPack, 1000}}, {{CashPack, 500}, {CashPack, 1000}}, {{RubiesPack, 5}, {RubiesPack, 10}}},
        {rareFragments},
        {rareFragments, {{Egg, 5, Common}, {Egg, 1, Rare}, {Egg, 1, Rare}}},
        {{{Card, 1, Legendary}, {Card, 2, Legendary}, {Card, 3, Legendary}}},
    }};
    return config;
}

} // namespace

Prize CheckListGlobalChest::GenerateReward(PointsEnum id)
{
    // A prize's chance depends on how many others share its kind. With even draws, Point80 picks
    // the egg kind half the time, and two of its three entries are a Rare egg: 1/2 * 2/3 = 1/3. An
    // id beyond the table makes at() throw.
    return RandomUtils::Choice(RandomUtils::Choice(RewardConfig().at(static_cast<std::size_t>(id))));
}

void CheckListGlobalChest::GetReward()
{
    if (!IsAvailable())
        return;
    if (RewardRows rows = reward_.Grant(); !rows.empty()) {
        if (reward_.Type == RewardTypeEnum::Egg)
            CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectEggs, reward_.Amount);
        SoundManager::Play(SoundManager::Collect);
        // The bonus joins the prize's rows, so that one display shows both.
        GrantCurrency(rows, RewardTypeEnum::Point, BonusPoints);
        RewardListManager::Instance->ShowRewards(rows);
    }
    SetState(ChestState::Collected);
    onGetReward();
}

void CheckListGlobalChest::SetState(ChestState state)
{
    state_ = state;
    emit changed();
}

int CheckListGlobalChest::Threshold() const
{
    return CheckList::PointsForChest(static_cast<int>(points_));
}

QString CheckListGlobalChest::Sprite() const
{
    if (points_ == PointsEnum::Point100)
        return IsCollected() ? premiumChestOpen : premiumChest;
    return IsCollected() ? normalChestOpen : normalChest;
}

} // namespace corvana
