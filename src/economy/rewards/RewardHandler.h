#pragma once

#include "economy/rewards/Reward.h"
#include "economy/rewards/RewardList.h"
#include "inventory/items/Backpack.h"

#include <memory>

namespace corvana {

enum class CheckListGlobalChestEnum { Meat, Money, Rubies, FragmentRare, FragmentLegendary, Egg };

/// What a handler is to grant, and where it describes what it has granted.
struct RewardData {
    corvana::Reward Reward;
    BackpackPtr Backpack; ///< The catalogue row of `Reward.Type`.
    RewardRows& RewardList;
    Decimal Value;                                             ///< The number of fragments.
    corvana::ItemClass ItemClass = corvana::ItemClass::Common; ///< The class of eggs.
};

namespace RewardHandler {

/// Grants one kind of reward; anything else it leaves alone.
class IRewardHandler {
public:
    virtual ~IRewardHandler() = default;
    virtual void Handle(const RewardData& data) const = 0;
};

/// Picks the handler for a kind of consumable or of chest.
class RewardHandlerFactory {
public:
    static std::unique_ptr<IRewardHandler> GetHandler(ConsumableType type);
    static std::unique_ptr<IRewardHandler> GetHandler(CheckListGlobalChestEnum type);
};

} // namespace RewardHandler

} // namespace corvana
