/*
 * Sends single rewards through the handler for their kind and compares the reward rows with what
 * lands in the wallet or the backpack. No panel is involved.
 */
#include "economy/rewards/RewardHandler.h"
#include "support/Printing.h"
#include "support/RulesTest.h"

namespace corvana {

namespace {

class RewardHandlers : public RulesTest {
protected:
    // The kind is a template parameter because handlers are looked up by ConsumableType as well as
    // by CheckListGlobalChestEnum. The handler adds its results to rows, which stays empty if it
    // grants nothing.
    RewardRows Grant(auto kind, int id, int value, ItemClass itemClass = ItemClass::Common)
    {
        RewardRows rows;
        RewardHandler::RewardHandlerFactory::GetHandler(kind)->Handle(
            {{id, value}, backpack.FindRow(id), rows, value, itemClass});
        return rows;
    }
};

TEST_F(RewardHandlers, PacksGoIntoTheBackpackAndShowTheWorthOfOne)
{
    using enum RewardTypeEnum;
    for (const auto& [id, kind, worth] :
         {std::tuple{4001, CashPack, 500}, {4106, RubiesPack, 75}, {7008, MeatPack, 100'000}, {6002, Time, 15}}) {
        const RewardRows rows = Grant(backpack.FindRow(id)->consumableType, id, 3);
        ASSERT_EQ(rows.size(), 1u) << id;
        EXPECT_EQ(rows[0].RewardType, kind);
        // The row shows the worth of a single pack: three of item 4001 show 500, not 1500, while
        // the stack holds all three.
        EXPECT_EQ(rows[0].Value, worth);
        EXPECT_EQ(backpack.FindStack(id)->Fragments, 3);
    }
    // Packs of coins add nothing to the wallet when they are granted.
    EXPECT_EQ(wallet.Money(), 0);
}

TEST_F(RewardHandlers, CurrenciesGoIntoTheWalletAndOtherGoodsGiveNothing)
{
    Grant(ConsumableType::Money, 9000, 1500);
    Grant(CheckListGlobalChestEnum::Meat, 9001, 40);
    Grant(ConsumableType::Ruby, 9002, 7);
    for (const int id : {7009, 8000, 8001, 8002, 8010})
        EXPECT_TRUE(Grant(backpack.FindRow(id)->consumableType, id, 1).empty()) << id;
    // The row of item 9000 does not fit the kind Meat, so nothing is granted, and the 40 below
    // stay as they were.
    EXPECT_TRUE(Grant(ConsumableType::Meat, 9000, 1).empty());

    EXPECT_EQ(wallet.Money(), 1500);
    EXPECT_EQ(wallet.Meat(), 40);
    EXPECT_EQ(wallet.Rubies(), 7);
    EXPECT_TRUE(backpack.itemsInBackpack.empty());
}

TEST_F(RewardHandlers, EggsAndFragmentsFollowTheirClass)
{
    EXPECT_EQ(Grant(CheckListGlobalChestEnum::Egg, 3100, 1).at(0).Value, 5);
    // The amount handed in does not count for eggs: 9 becomes 1 for a rare egg here, and 1 became
    // 5 for a common one above.
    EXPECT_EQ(Grant(ConsumableType::Egg, 3100, 9, ItemClass::Rare).at(0).Value, 1);
    EXPECT_EQ(Grant(ConsumableType::Fragment, 5004, 4).at(0).RewardClass, ItemClass::Common);
    // The kind decides the class here, although the call passes Common by default.
    EXPECT_EQ(Grant(CheckListGlobalChestEnum::FragmentLegendary, 5000, 4).at(0).RewardClass, ItemClass::Legendary);
}

} // namespace

} // namespace corvana
