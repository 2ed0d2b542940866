#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"
#include "marketplace/trade/MarketplaceData.h"

namespace corvana {

/// One side of a deal: a built piece, a number of fragments or units, or an amount of a currency.
struct Goods {
    /// Only what has been bought counts toward the lifetime totals of money and meat.
    enum class Origin { Bought, Claimed, Returned };

    BackpackPtr Row; ///< Null for an item that the catalogue lacks; only the looks can do without it.
    Decimal Amount;
    int Stars = 0;

    static Goods OfferedIn(const MarketplaceData& offer);
    static Goods AskedIn(const MarketplaceData& offer);

    /// Whether a backpack could hold them. Other players' offers can name anything.
    bool IsSound() const;
    /// Gives them to the player, and describes them for the reward display.
    RewardRows Receive(Origin origin) const;
    bool CanPay() const;
    void Pay() const;

    /// The amount, which for a built piece is at least one.
    Decimal ShownAmount() const;
    ItemLook Look(const QString& count) const;
    /// With the count written as "x12".
    ItemLook Look() const;
};

} // namespace corvana
