/*
 * Checks the arithmetic and the dice behind the shop without opening it: daily offers, chest
 * contents and time jumps. Random results are drawn many times and compared either with the full
 * set of possible offers or with a count that has some room around it.
 */
#include "economy/chests/Chest.h"
#include "economy/gearshop/BuyGearManager.h"
#include "economy/timejump/Jump.h"
#include "support/RulesTest.h"

#include <map>
#include <set>

namespace corvana {
namespace {

using ShopRules = RulesTest;

TEST_F(ShopRules, DailyOffersFollowTheLevelAndStartOverAtLevel400)
{
    // Prices rise in steps of 100 levels: 99 still pays 400, 100 pays 800, and 400 is back at the
    // first step.
    for (auto [level, price, count] : {std::tuple{99, 400, 10}, {100, 800, 20}, {399, 4000, 70}, {400, 400, 10}}) {
        GameData.Level = level;
        // Cleared first, so that slot 1 can only hold an offer drawn for this level.
        GameData.ShopFragment.clear();
        BuyGearManager::Generate();
        EXPECT_EQ(GameData.ShopFragment.at(1).cost, price) << "level " << level;
        EXPECT_EQ(GameData.ShopFragment.at(1).count, count) << "level " << level;
    }
}

TEST_F(ShopRules, EachSlotDrawsOnlyItsOwnOffers)
{
    using enum ItemClass;
    using enum BuyGearEnum;
    using Offers = std::set<std::tuple<ItemClass, BuyGearEnum, int, int>>;
    // One set for each slot, as class, currency, price and count. The comparison at the end is
    // exact: a foreign offer fails it, and so does a listed one that never came up in 100 days.
    const std::vector<Offers> expected{
        {{Common, WatchAd, 0, 8}, {Rare, WatchAd, 0, 1}},
        {{Common, Money, 400, 10}},
        {{Common, Money, 400, 5}, {Rare, Money, 2000, 5}},
        {{Rare, Money, 2000, 5}, {Rare, Rubbies, 10, 5}, {Legendary, Money, 5000, 3}, {Legendary, Rubbies, 150, 3}},
        {{Legendary, Money, 5000, 3}, {Legendary, Rubbies, 150, 3}, {Epic, Money, 50000, 1}, {Epic, Rubbies, 1500, 1}},
        {{Epic, Rubbies, 1500, 1}},
    };
    std::vector<Offers> seen(expected.size());
    for (int day = 0; day < 100; ++day) {
        GameData.ShopFragment.clear();
        BuyGearManager::Generate();
        for (std::size_t slot = 0; slot < seen.size(); ++slot) {
            const BuyGearCart& offer = GameData.ShopFragment.at(slot);
            const BackpackPtr item = backpack.FindRow(offer.ID);
            // Relies on the order of the enum: the types that may be offered come before Pet.
            EXPECT_LT(item->ItemType, ItemType::Pet);
            seen[slot].emplace(item->ItemClass, offer.buyType, offer.cost.ToInt(), offer.count);
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(ShopRules, TheNextFreeChestIsStoneIronOrRarelyDiamond)
{
    std::map<UIManagerChest, int> rolls;
    for (int i = 0; i < 10'000; ++i)
        ++rolls[Chest::RollNextFree()];
    // The size is read before the lines below, since looking up a missing key would add it to the
    // map.
    EXPECT_EQ(rolls.size(), 3);
    // Diamond is expected in one roll of a hundred, and Iron in a tenth of the other 9,900. The
    // margins are more than three standard deviations wide, so chance rarely breaks them.
    EXPECT_NEAR(rolls[UIManagerChest::Iron], 990, 100);
    EXPECT_NEAR(rolls[UIManagerChest::Diamond], 100, 35);
}

TEST_F(ShopRules, AFreeDiamondChestHoldsAsMuchAsABoughtOne)
{
    std::vector<Decimal> amounts;
    const RewardRows rows = Chest::Of(UIManagerChest::Diamond).GrantFree();
    for (const RewardList& row : rows)
        amounts.push_back(row.Value);
    // Stops the test unless there are seven rows, because row 5 is read by index below.
    ASSERT_THAT(amounts, testing::ElementsAre(10, 20, 10, 5, 1, 25'000, 1'000));
    EXPECT_EQ(rows[5].RewardType, RewardTypeEnum::CashPack);
    EXPECT_EQ(rows[5].ItemID, 4008);
}

TEST_F(ShopRules, AJumpKillsAtMostOneMonsterASecondAndLosesUnfinishedFights)
{
    struct Case {
        int dps, kills, bossKills, gold;
    };
    // The first level has 300 hit points of monsters and a boss of 500; then come monsters of 200.
    for (const Case& c : {Case{0, 0, 0, 0}, {10, 5, 0, 150}, {20, 6, 1, 652}, {1'000'000, 58, 2, 877}}) {
        GameData.DPS = c.dps;
        // The jump lasts one minute. At 10 damage a second, 600 points finish the 300 of the
        // monsters, but the boss keeps 200 of his 500 and counts for nothing. At a million, each
        // second brings one kill: 58 monsters and 2 bosses.
        const Jump::Outcome outcome = Jump{"", 0, 1}.SimulateOfflineProgression(0, 0);
        EXPECT_EQ(outcome.kills, c.kills) << c.dps;
        EXPECT_EQ(outcome.bossKills, c.bossKills) << c.dps;
        EXPECT_EQ(outcome.gold, c.gold) << c.dps;
    }
}

TEST_F(ShopRules, TheJumpEstimateCountsAttackSpeedAndTheMoneyCard)
{
    GameData.DPS = 100;
    GameData.DPSAttackSpeed = 0.5F;
    GameData.ExtraMoneyItem = 2;
    // 1000 hit points take 10 seconds at 100 damage, and the attack speed halves that to 5. The
    // hour holds 720 kills at 7 gold, 5040, and 720 come on top, 5760 in all. The outer
    // parentheses keep the macro from splitting at the commas inside the braces.
    EXPECT_EQ((Jump{"", 0, 60}.Estimate(1000, 7)), 3600 / 5 * 7 + 720);
}

} // namespace
} // namespace corvana
