/*
 * A fixed price list is combined with the week's stored stock, which holds just an item code and
 * the units left. Reading the goods fills an empty stock from the list, and the limits are then
 * worked out from stock and coin balance. A purchase checks those limits, takes the coins, lowers
 * the stock and grants the items, in that order.
 */
#include "dungeons/shop/DungeonShop.h"

#include "core/state/GameData.h"
#include "economy/rewards/ItemGrant.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

namespace {

using Code = BacpackItemEnum;

// clang-format off
constexpr DungeonShopItemData shopItemList[] = {
    {Code::Money,             999,    1, 10},
    {Code::Meat,              999,    2, 10},
    {Code::Money200,           99,   20},
    {Code::Money500,           50,   45},
    {Code::Money1K,            10,   90},
    {Code::Meat200,            99,   40},
    {Code::Meat500,            50,   90},
    {Code::Meat1K,             10,  170},
    {Code::Ruby,               10,   20},
    {Code::Time5,              99,    5},
    {Code::Time15,             50,   14},
    {Code::Time30,             10,   25},
    {Code::Dynamite25,          5,  250},
    {Code::TrainTicket,         5,   50},
    {Code::EggRare,             5,  100},
    {Code::EggLegendary,        1, 1500},
    {Code::EggEpic,             1, 5000},
    {Code::CommonFragment,     99,   10, 5},
    {Code::RareFragment,       50,   50, 5},
    {Code::LegendaryFragment,  10,  500},
};
// clang-format on

DSID* FindStock(Code code)
{
    const auto found = std::ranges::find(GameData.Dungeon.Shop, static_cast<int>(code), &DSID::i);
    return found == GameData.Dungeon.Shop.end() ? nullptr : &*found;
}

DSID& StockEntryOf(const DungeonShopItemData& good)
{
    DSID* known = FindStock(good.id);
    // A good without an entry gets one with its full stock, so the result can be lowered right
    // away.
    return known ? *known : GameData.Dungeon.Shop.emplace_back(DSID{static_cast<int>(good.id), good.itemCount});
}

RewardRows Deliver(const DungeonShopItemData& good, int units)
{
    // Units are what the player pays for, the amount is what arrives: 3 units of CommonFragment at
    // 5 each give 15. Goods listed without a fourth number give 1 per unit.
    const int amount = units * good.value;
    RewardRows rows;
    if (good.id == Code::Meat) {
        GrantCurrency(rows, RewardTypeEnum::Meat, amount);
    } else if (good.id == Code::Ruby) {
        GrantCurrency(rows, RewardTypeEnum::Ruby, amount);
    } else if (good.id == Code::Money) {
        GrantCurrency(rows, RewardTypeEnum::Money, amount);
    } else {
        GrantItem(rows, good.id, amount);
        if (IsDynamite(good.id))
            rows.push_back(CreatePackReward(RewardTypeEnum::Dynamite25, good.id, units));
        else if (good.id == Code::TrainTicket)
            rows.push_back(CreatePackReward(RewardTypeEnum::Ticket, good.id, units));
    }
    return rows;
}

} // namespace

int DungeonShop::Balance()
{
    return BackpackManager::Instance->CountOf(Code::DungeonCoin).ToInt();
}

void DungeonShop::ReadBalance()
{
    GameData.Dungeon.Coins = Balance();
}

std::vector<DungeonShopItemData> DungeonShop::Goods()
{
    // An empty stock marks a new week. Sold-out goods keep their entry at 0, so they don't trigger
    // a refill.
    if (GameData.Dungeon.Shop.empty())
        std::ranges::for_each(shopItemList, StockEntryOf);

    std::vector<DungeonShopItemData> goods;
    for (const DSID& entry : GameData.Dungeon.Shop) {
        // Entries whose code is not in the list are skipped, and the stored order decides the
        // order of the cards.
        const auto* good = std::ranges::find(shopItemList, static_cast<Code>(entry.i), &DungeonShopItemData::id);
        if (good != std::end(shopItemList))
            goods.push_back(*good);
    }
    return goods;
}

int DungeonShop::StockOf(const DungeonShopItemData& good)
{
    const DSID* entry = FindStock(good.id);
    return entry ? entry->c : good.itemCount;
}

int DungeonShop::MostUnitsOf(const DungeonShopItemData& good)
{
    // Integer division drops the rest: with 400 coins and a price of 170 the balance allows 2
    // units, even if 10 are in stock.
    return std::min(StockOf(good), Balance() / good.dungeonCoins);
}

RewardRows DungeonShop::Buy(const DungeonShopItemData& good, int units)
{
    // Passing this check also means that the balance covers at least one unit, so a stack of coins
    // exists to charge.
    if (units < 1 || units > MostUnitsOf(good))
        return {};
    BackpackManager& backpack = *BackpackManager::Instance;
    backpack.RemoveFragments(backpack.FindOwned(Code::DungeonCoin), good.dungeonCoins * units);
    // Must follow the charge, so that the week's record holds the reduced balance.
    ReadBalance();
    StockEntryOf(good).c -= units;
    return Deliver(good, units);
}

} // namespace corvana
