/*
 * The dialog limits the chosen quantity to what stock and balance allow, buys it, shows the
 * rewards and closes.
 */
#include "dungeons/shop/ViewDungeonShopItem.h"

#include "core/text/StringExtensions.h"
#include "economy/rewards/RewardListManager.h"

namespace corvana {

ViewDungeonShopItem::ViewDungeonShopItem(const DungeonShopItemData& good) : item_(new DungeonShopItem(good, this))
{
    numberOfElements->OnUpdateCounters.Set(this, [this] { emit changed(); });
}

void ViewDungeonShopItem::Init()
{
    DungeonShop::ReadBalance();
    numberOfElements->Init(1, DungeonShop::MostUnitsOf(item_->storeItem));
}

void ViewDungeonShopItem::ButtonBuy()
{
    if (!CanBuy())
        return;
    RewardListManager::Instance->ShowRewards(DungeonShop::Buy(item_->storeItem, numberOfElements->Count));
    Close();
}

QString ViewDungeonShopItem::Cost() const
{
    return StringExtensions::NumberFormat(item_->storeItem.dungeonCoins * numberOfElements->Count);
}

bool ViewDungeonShopItem::CanBuy() const
{
    // Asks for the limit anew each time, since stock or balance may have changed after Init set
    // the counter: a count of 5 is refused once only 3 units are possible.
    return numberOfElements->Count >= 1 && numberOfElements->Count <= DungeonShop::MostUnitsOf(item_->storeItem);
}

} // namespace corvana
