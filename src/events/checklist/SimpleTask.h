#pragma once

#include "base/Decimal.h"

#include <QString>

namespace corvana {

/// The actions that the check lists count. The numbers are stored in saves.
enum class CheckListEnum {
    WatchAd,
    KillMonster,
    CreateGear,
    CreateKnife,
    CreateSword,
    CreateHammer,
    CreatePet,
    CreateShield,
    SpendMoney,
    CollectMoney,
    CollectMeat,
    SpendMeat,
    OpenChest,
    CollectFragments,
    LoginOne,
    DisembleGear,
    FlyReward,
    FlyRewardMoney,
    WatchFlyReward,
    SpinWheel,
    CollectFragmentsRare,
    CollectFragmentsLegendary,
    Login7,
    OnlineTime,
    MarketplaceSold = 25,
    MarketplaceBuy,
    CollectEggs,
    HatchEggs,
};

enum class CheckListTaskRewardEnum { Meat, Dollars, Rubies, Fragment, FragmentRare, FragmentLegendary, Time, Egg };

/// One task of the daily or the weekly check list.
struct SimpleTask {
    CheckListEnum Type = CheckListEnum::WatchAd;
    QString Title; ///< Not saved: TitleKey names its phrase after a load.
    int Points = 0;
    Decimal Count;
    Decimal Current;
    bool Claimed = false;
    CheckListTaskRewardEnum reward = CheckListTaskRewardEnum::Meat;
    Decimal rewardCount; ///< Minutes for a Time reward; for an Egg reward the egg's class, not a count.

    bool IsComplete() const { return Current >= Count; }
    /// The language key of the title; empty for a kind that no list ever holds.
    QString TitleKey() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Type", self.Type);
        field("Points", self.Points);
        field("Count", self.Count);
        field("Current", self.Current);
        field("Claimed", self.Claimed);
        field("reward", self.reward);
        field("rewardCount", self.rewardCount);
    }
};

} // namespace corvana
