/*
 * Checks the wallet's rules for money, meat, rubies and tickets. A successful change updates the
 * balance, then the lifetime totals, the daily tasks and the text listeners; a refused one leaves
 * them all alone. The fixture supplies the wallet and the backpack, while the totals and tasks are
 * read from the global GameData.
 */
#include "support/RulesTest.h"

namespace corvana {
namespace {

using Wallet = RulesTest;

TEST_F(Wallet, SpendsUpToTheBalanceAndNoFurther)
{
    GameData.Daily = {TaskOf(CheckListEnum::CollectMoney), TaskOf(CheckListEnum::SpendMoney)};
    std::vector<QString> texts;
    wallet.dolarsText.Add(&wallet, [&](const QString& text) { texts.push_back(text); });

    // The fraction is dropped, so 100 arrives. The next three calls change nothing: negative
    // amounts are ignored, and 101 is refused outright instead of taking what is there.
    wallet.AddMoney(100.9_m);
    wallet.AddDollars(-5);
    wallet.SpendMoney(-5);
    wallet.SpendMoney(101);
    EXPECT_EQ(wallet.Money(), 100);
    wallet.SpendMoney(100);

    EXPECT_EQ(wallet.Money(), 0);
    // Two texts for six calls show that a refused change does not notify anyone.
    EXPECT_THAT(texts, testing::ElementsAre("100", "0"));
    EXPECT_EQ(GameData.GlobalDollars, 100);
    EXPECT_EQ(GameData.SpendDollars, 100);
    EXPECT_EQ(GameData.Daily[0].Current, 100);
    EXPECT_EQ(GameData.Daily[1].Current, 100);
}

TEST_F(Wallet, OnlyAddChangesNothingButTheBalance)
{
    GameData.Daily = {TaskOf(CheckListEnum::CollectMeat), TaskOf(CheckListEnum::SpendMeat)};
    // The flag moves the balance without counting it as collected or spent: 50 - 20 + 7 - 2 = 35,
    // but the totals see only 7 and 2.
    wallet.AddMeat(50, true);
    wallet.SpendMeat(20, true);
    wallet.AddMeat(7);
    wallet.SpendMeat(2);

    EXPECT_EQ(wallet.Meat(), 35);
    EXPECT_EQ(GameData.GlobalMeat, 7);
    EXPECT_EQ(GameData.SpendMeat, 2);
    EXPECT_EQ(GameData.Daily[0].Current, 7);
    EXPECT_EQ(GameData.Daily[1].Current, 2);
}

TEST_F(Wallet, HugeAmountsStayExactWhileTheirReportsSaturate)
{
    GameData.Daily = {TaskOf(CheckListEnum::CollectMoney)};
    for (int credit = 0; credit < 2; ++credit) {
        wallet.AddDollars(BigInt::Pow(10, 40));
        wallet.AddRubies(INT64_MAX);
    }
    EXPECT_EQ(wallet.Money(), BigInt::Pow(10, 40) * 2);
    // Balances in money can grow without limit, but task progress is a Decimal and stops at its
    // maximum. Rubies are 64-bit, so the second credit must hold at the limit instead of wrapping
    // round to a negative number.
    EXPECT_EQ(GameData.Daily[0].Current, Decimal::MaxValue());
    EXPECT_EQ(wallet.Rubies(), INT64_MAX);
    EXPECT_EQ(GameData.GlobalRubies, INT64_MAX);
}

TEST_F(Wallet, KnowsTheBalanceBehindEveryCurrencyCode)
{
    using enum BacpackItemEnum;
    wallet.SetCoins(1);
    wallet.SetRubies(2);
    wallet.SetMeats(3);
    // Tickets are kept in the backpack, not in the wallet, yet the same question covers them.
    backpack.AddConsumable(4, TrainTicket);

    for (auto [code, balance] : {std::pair{Money, 1}, {Ruby, 2}, {Meat, 3}, {TrainTicket, 4}}) {
        EXPECT_TRUE(wallet.HasEnoughCurrency(code, balance)) << balance;
        EXPECT_FALSE(wallet.HasEnoughCurrency(code, balance + 1)) << balance;
        EXPECT_FALSE(wallet.HasEnoughCurrency(code, -1)) << balance;
    }
    // A code the wallet does not handle is refused even for an amount of 0, which any balance
    // would cover.
    EXPECT_FALSE(wallet.HasEnoughCurrency(DungeonCoin, 0));
}

TEST(DisabledWallet, AcceptsOnlyForcedBalances)
{
    // A wallet made on its own, outside the fixture, takes a balance that is set but ignores
    // additions and spending.
    CurrencyManager wallet;
    wallet.SetRubies(10);
    wallet.AddRubies(5);
    wallet.SpendRubies(1);
    EXPECT_EQ(wallet.Rubies(), 10);
}

} // namespace
} // namespace corvana
