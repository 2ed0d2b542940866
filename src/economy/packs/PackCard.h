#pragma once

#include "economy/rewards/RewardList.h"
#include "economy/shop/ShopCard.h"
#include "inventory/items/BacpackItemEnum.h"

#include <span>

namespace corvana {

struct PackOffer {
    int ID;
    int Count; ///< How much money or meat.
    int Cost;  ///< In rubies.
    const char* Icon;
};

/// Sells packs of a currency for rubies, once in a while. They go into the backpack, not the wallet.
class PackCard : public ShopCard {
public:
    /// One pack that a card of that size hands over; a size may have several.
    struct Pack {
        int Count;
        BacpackItemEnum Code;
        int Value;
        ItemClass RowClass = ItemClass::Common;
    };

    void HandleOpen() override;
    void HandlePurchaseConfirmation();

protected:
    PackCard(const PackOffer& offer, const QString& settingPrefix, RewardTypeEnum rowType, std::span<const Pack> packs);

    ShopCardFace Describe() const override;

    const PackOffer offer_;

private:
    const RewardTypeEnum rowType_;
    const std::span<const Pack> packs_;
    PurchaseLock lock_;
};

} // namespace corvana
