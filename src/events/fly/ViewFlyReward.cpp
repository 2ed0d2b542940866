/*
 * Draws a reward from what is left of the day's stock, displays it, and pays it when the player
 * takes it. Init has SelectAndConsume choose reward_ and lower its counter in GameData, then sets
 * rewardValue_; Look and Grant work from these two fields. ShowAd leads to AdReward, which pays,
 * advances the daily tasks, shows the rows, runs OnWatched and closes the panel.
 */
#include "events/fly/ViewFlyReward.h"

#include "base/Log.h"
#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/fly/FlyManager.h"
#include "events/prizes/Prize.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>

namespace corvana {

namespace {

struct FlyCargo {
    FlyAdRewardType Type;
    const char* Name;
    // Points at the GameState counter of units left, which SelectAndConsume counts down.
    int GameState::*Stock;
    const char* Picture;
    /// 0 where it grows with the level.
    int Amount;
    ItemClass Class = ItemClass::Common;
};

constexpr FlyCargo FlyCargoes[] = {
    {FlyAdRewardType::Dollar, "Dollar", &GameState::maxDollar, UIManager::dollar, 0},
    {FlyAdRewardType::Ruby, "Ruby", &GameState::maxRubby, UIManager::rubby, 5},
    {FlyAdRewardType::Gear, "Gear", &GameState::maxGear, UIManager::gear, 1},
    {FlyAdRewardType::Meat, "Meat", &GameState::maxMeat, UIManager::meat, 0},
    {FlyAdRewardType::FragmentRare, "FragmentRare", &GameState::maxFragmentRare, UIManager::puzzle, 5, ItemClass::Rare},
    {FlyAdRewardType::FragmentEpic, "FragmentEpic", &GameState::maxFragmentEpic, UIManager::puzzle, 1, ItemClass::Epic},
};

// Relies on FlyCargoes having a row for each FlyAdRewardType, because the search result is
// dereferenced at once. A new type needs its row there.
const FlyCargo& CargoOf(FlyAdRewardType type)
{
    return *std::ranges::find(FlyCargoes, type, &FlyCargo::Type);
}

// Draws the class first, then asks for a random row of that class among the four item types. The
// rows stay empty when RandomRow gives none.
RewardRows GrantFlyGear()
{
    using enum ItemType;
    const ItemClass itemClass = RandomUtils::Choice({ItemClass::Common, ItemClass::Rare});
    RewardRows rows;
    if (const BackpackPtr gear = BackpackManager::Instance->RandomRow(itemClass, {Knife, Sword, Hammer, Shield}))
        BackpackManager::Instance->AddGearToBackBack(&rows, gear);
    return rows;
}

} // namespace

void ViewFlyReward::Init()
{
    SelectAndConsume();
    // A fixed amount takes precedence. Dollar and Meat have 0 and follow the base amount: with a
    // base of 100, Dollar offers 100 and Meat 50.
    if (const int amount = CargoOf(reward_).Amount; amount > 0)
        rewardValue_ = amount;
    else
        rewardValue_ = FlyManager::BaseAmount() / (reward_ == FlyAdRewardType::Meat ? 2 : 1);
    emit changed();
}

void ViewFlyReward::ShowAd()
{
    SoundManager::Play(SoundManager::Click);
    AdReward();
}

// Enters each type that has stock into the draw once, however many units are left. When nothing is
// left, no counter changes and reward_ keeps its earlier value.
void ViewFlyReward::SelectAndConsume()
{
    std::vector<FlyCargo> candidates;
    std::ranges::copy_if(FlyCargoes, std::back_inserter(candidates),
                         [](const FlyCargo& cargo) { return GameData.*cargo.Stock > 0; });
    if (candidates.empty()) {
        Log::Info("The day's stock of flying rewards is used up.");
        return;
    }
    const FlyCargo pick = RandomUtils::Choice(candidates);
    const int left = --(GameData.*pick.Stock);
    Log::Info(QString("%1 wybrany, pozostało: %2").arg(pick.Name).arg(left));
    reward_ = pick.Type;
}

// The reward is paid before anything is shown, and OnWatched runs before Close.
void ViewFlyReward::AdReward()
{
    const RewardRows rows = Grant();
    for (const CheckListEnum task : {CheckListEnum::FlyReward, CheckListEnum::WatchFlyReward, CheckListEnum::WatchAd})
        CheckListGenerateDailyTask::UpdateTask(task, 1);
    RewardListManager::Instance->ShowRewards(rows);
    OnWatched();
    Close();
}

RewardRows ViewFlyReward::Grant() const
{
    // Money and meat are credited here as a Decimal, while rubies and fragments go through Prize,
    // which takes an int. Gear does not use rewardValue_, since GrantFlyGear picks the item
    // itself.
    switch (reward_) {
    case FlyAdRewardType::Dollar:
        CurrencyManager::Instance->AddMoney(rewardValue_);
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::FlyRewardMoney, 1);
        return {{.RewardType = RewardTypeEnum::Money, .Value = rewardValue_}};
    case FlyAdRewardType::Meat:
        CurrencyManager::Instance->AddMeat(rewardValue_);
        return {{.RewardType = RewardTypeEnum::Meat, .Value = rewardValue_}};
    case FlyAdRewardType::Ruby:
        return Prize{RewardTypeEnum::Ruby, rewardValue_.ToInt()}.Grant();
    case FlyAdRewardType::Gear:
        return GrantFlyGear();
    case FlyAdRewardType::FragmentRare:
    case FlyAdRewardType::FragmentEpic:
        return Prize{RewardTypeEnum::Card, rewardValue_.ToInt(), CargoOf(reward_).Class}.Grant();
    }
    Q_UNREACHABLE();
}

ItemLook ViewFlyReward::Look() const
{
    const FlyCargo& cargo = CargoOf(reward_);
    return PrizeLook(cargo.Picture, cargo.Class, rewardValue_.ToString(), Language::Load(QString("Fly.") + cargo.Name));
}

} // namespace corvana
