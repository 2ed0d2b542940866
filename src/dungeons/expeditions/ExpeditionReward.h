#pragma once

#include "economy/rewards/RewardList.h"
#include "kit/ItemLook.h"

namespace corvana {

enum class PosibleExpeditionRewardEnum {
    Money,
    Meat,
    CommonFragment,
    RareFragment,
    LegendaryFragment,
    EpicFragment,
    SupremeFragment,
    Binoculars,
};

/// One thing that an expedition may bring home.
struct PosibleExpeditionReward {
    PosibleExpeditionRewardEnum type{};
    float probability = 1;
    Decimal value;

    /// Its preview: the amount, or for fragments the chance.
    ItemLook Look() const;
};

/// All that an expedition may bring home.
struct ExpeditionReward {
    std::vector<PosibleExpeditionReward> list;

    /// Builds the table for the player's level and the present length of a journey.
    void GenerateRewardList();
    /// Rolls and grants every row, and the journey's points.
    RewardRows GetReward() const;
};

} // namespace corvana
