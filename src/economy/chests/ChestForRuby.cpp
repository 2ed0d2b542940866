/*
 * Describes the shop card of a ruby chest and opens its purchase from the price alone: KindAt
 * turns 750 into Gold, 2500 into Diamond and any other price into Iron, so a changed price also
 * needs its constant changed.
 */
#include "economy/chests/ChestForRuby.h"

#include "core/numbers/NumberEncoder.h"
#include "economy/chests/Chest.h"
#include "economy/shop/OpenShop.h"
#include "shell/look/UIManager.h"

namespace corvana {

UIManagerChest ChestForRuby::KindAt(int price)
{
    if (price == GoldPrice)
        return UIManagerChest::Gold;
    return price == DiamondPrice ? UIManagerChest::Diamond : UIManagerChest::Iron;
}

void ChestForRuby::HandleOpen()
{
    OpenShop::OpenChestForRubies(price_);
}

ShopCardFace ChestForRuby::Describe() const
{
    return {
        .Title = Chest::Of(KindAt(price_)).Name(),
        .Picture = UIManager::GetChest(KindAt(price_)),
        .Price = NumberEncoder::Format(price_),
        .PriceIcon = UIManager::rubby,
    };
}

} // namespace corvana
