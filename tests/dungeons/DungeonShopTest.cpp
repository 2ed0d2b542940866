/*
 * Tests the dungeon shop twice: through its panel, where stock, price and balance must agree on
 * screen, and through its rules, where each good is bought directly and the wallet and reward rows
 * are compared.
 */
#include "dungeons/shop/DungeonShop.h"
#include "dungeons/CaveTest.h"
#include "support/RulesTest.h"

namespace corvana {

namespace {

using DungeonShopPanel = CaveTest;
using DungeonShopRules = RulesTest;

TEST_F(DungeonShopPanel, AGoodSellsOutUntilTheWeekTurns)
{
    StartAt(30, [] { BackpackManager::Instance->AddConsumable(1040, Code::DungeonCoin); });
    EnterCaves();
    Click("dungeonShop");
    Click("good[4]");
    Type("quantity", "99");
    // The 99 typed is cut to the stock of ten, at 90 coins each. Of the 1040 coins 140 remain, too
    // few for the 170 of good[7].
    EXPECT_EQ(TextOf("buy/price"), "900") << "ten are in stock";
    Screenshot();
    DoubleClick("buy");
    ClaimRewards();
    EXPECT_EQ(Owned(Code::Money1K), 10);
    EXPECT_EQ(TextOf("coinCount"), "x140");
    EXPECT_FALSE(IsEnabled("good[4]"));
    EXPECT_FALSE(IsEnabled("good[7]")) << "170 coins are too many now";
    Screenshot();

    // This dialog stays open while the week turns, and the purchase below is made from it.
    Click("good[3]");
    TurnTheWeek();
    EXPECT_TRUE(IsEnabled("good[4]"));
    EXPECT_EQ(TextOf("coinCount"), "x140");
    Type("quantity", "2");
    Click("buy");
    ClaimRewards();
    EXPECT_FALSE(IsEnabled("good[4]")) << "the new week's cards follow a dialog of the old one";
}

TEST_F(DungeonShopRules, EveryGoodArrivesAndNoneIsSoldBeyondItsStock)
{
    using enum BacpackItemEnum;
    backpack.AddConsumable(100'000, DungeonCoin);
    std::map<BacpackItemEnum, RewardList> rows;
    for (const DungeonShopItemData& good : DungeonShop::Goods()) {
        const int units = std::min(good.itemCount, 2);
        const int balance = DungeonShop::Balance();
        const RewardRows bought = DungeonShop::Buy(good, units);
        // Stops here on an empty result, because front() below needs a row.
        ASSERT_EQ(bought.size(), 1U) << ToString(good.id).toStdString();
        rows[good.id] = bought.front();
        // Asks for one more than is left: with ten in stock and two bought, nine are refused as a
        // whole and cost nothing.
        EXPECT_TRUE(DungeonShop::Buy(good, good.itemCount - units + 1).empty());
        EXPECT_EQ(DungeonShop::Balance(), balance - units * good.dungeonCoins);
    }

    EXPECT_EQ(wallet.Money(), 20);
    EXPECT_EQ(wallet.Meat(), 20);
    EXPECT_EQ(wallet.Rubies(), 2);
    for (auto [code, value] : {std::pair{Time15, 30}, {Dynamite25, 50}, {CommonFragment, 10}, {EggEpic, 1}})
        EXPECT_EQ(rows[code].Value, value);
    EXPECT_EQ(rows[EggLegendary].RewardClass, ItemClass::Legendary);
}

} // namespace

} // namespace corvana
