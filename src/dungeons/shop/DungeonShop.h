#pragma once

#include "economy/rewards/RewardList.h"
#include "inventory/items/BacpackItemEnum.h"

namespace corvana {

/// One good of the dungeon shop.
struct DungeonShopItemData {
    BacpackItemEnum id{};
    int itemCount = 0;    ///< The stock at the start of a week.
    int dungeonCoins = 0; ///< The price of one unit.
    int value = 1;        ///< How many of the item one unit gives.
};

/// The weekly assortment that dungeon coins buy. What is left of it is kept in the week's Dungeon record.
namespace DungeonShop {

/// The coins in the backpack, which outlast the week.
int Balance();
/// Copies the balance into the week's record.
void ReadBalance();

/// This week's goods; the first call of a week fills the stock.
std::vector<DungeonShopItemData> Goods();
int StockOf(const DungeonShopItemData& good);
/// How many units both the stock and the balance allow.
int MostUnitsOf(const DungeonShopItemData& good);

/// Charges and grants at most MostUnitsOf(good) units, and describes what has arrived.
RewardRows Buy(const DungeonShopItemData& good, int units);

} // namespace DungeonShop

} // namespace corvana
