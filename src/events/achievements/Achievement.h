/*
 * Defines the kinds of achievement and the record of progress through their stars. Stars is both
 * the number collected and the index of the next threshold in NeededList.
 */
#pragma once

#include "base/BigInt.h"

#include <QString>

#include <vector>

namespace corvana {

/// The numbers are stored in saves.
enum class AchievementEnum {
    None = -1,
    TapMonster,
    KillMonster,
    Online,
    CollectMoney,
    CollectMeat,
    SpendMoney,
    SpendMeat,
    CollectFragment,
    Levels,
    WatchAd,
    WheelOfFortune,
    // WheelOfFortune is 10, so 11 is skipped on purpose; closing the gap would shift the numbers
    // that saves hold.
    OpenChest = 12,
    EpicGear,
    SpeedGame,
    MarketplaceSold,
    MarketplaceBuy,
    CollectEggs,
    HatchEggs,
};

/// A lifetime goal whose stars are collected one by one.
struct Achievement {
    AchievementEnum ID = AchievementEnum::TapMonster;
    int Stars = 0;
    BigInt Current;
    bool Claimed = false;
    QString Name;
    int MaxStars = 0;
    std::vector<BigInt> NeededList;

    // The range tests must come before the indexing, and NeededList needs at least MaxStars
    // entries.
    bool HasStarToCollect() const { return Stars >= 0 && Stars < MaxStars && Current >= NeededList[Stars]; }

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("Stars", self.Stars);
        field("Current", self.Current);
        field("Claimed", self.Claimed);
    }
};

} // namespace corvana
