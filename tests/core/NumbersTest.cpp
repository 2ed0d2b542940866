/*
 * Checks the arithmetic and notation behind amounts: shortening large numbers, compounding prices,
 * discounts, reading amounts with a suffix, and random choice. Most cases sit on a boundary where
 * rounding, truncation or the choice of unit could go either way. Culture and GameData are global,
 * so the tests set what they depend on.
 */
#include "base/NumberFormat.h"
#include "core/numbers/MathEx.h"
#include "core/numbers/NumberEncoder.h"
#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

#include <set>

using namespace corvana;

TEST(NumberEncoder, ChoosesTheUnitBeforeRounding)
{
    Culture::SetCurrent(Culture::Invariant());
    // Shortening starts at 9,999, and negative amounts stay in full. The unit is fixed before
    // rounding to two decimals, so 999,999 is 999.999K and prints as 1,000K, not 1M. Letter units
    // start with aa at 10^15 and advance every three digits: az is 10^90, ba 10^93, cz 10^246.
    // After that comes the exponent form.
    const std::pair<BigInt, const char*> cases[] = {{-12'345, "-12,345"},
                                                    {9998, "9,998"},
                                                    {9999, "10K"},
                                                    {12'345, "12.35K"},
                                                    {999'999, "1,000K"},
                                                    {1'000'000, "1M"},
                                                    {1'005'000, "1.01M"},
                                                    {2'500'000'000, "2.5B"},
                                                    {BigInt::Pow(10, 15) - 1, "1,000T"},
                                                    {BigInt::Pow(10, 15), "1aa"},
                                                    {BigInt::Pow(10, 18) - 1, "1000aa"},
                                                    {1'234'567'890'123'456'789, "1.23ab"},
                                                    {BigInt::Pow(10, 94), "10ba"},
                                                    {BigInt::Pow(10, 246), "1cz"},
                                                    {BigInt::Pow(10, 249), "1e249"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(NumberEncoder::FormatNumber(amount).toStdString(), text);

    // The limit is compared before rounding: 9998.5 lies below 9,999, so it stays in full and only
    // then rounds up.
    EXPECT_EQ(NumberEncoder::FormatNumber(9998.5_m).toStdString(), "9,999");
    EXPECT_EQ(NumberEncoder::FormatNumber(1'500'000'000'000'000.75_m).toStdString(), "1.5aa");
}

TEST(MathEx, PricesTruncateAtEveryLevel)
{
    // Each level adds 25 % and drops the fraction before the next: 100, 125, 156, 195, 243. A
    // negative start counts as 0, and a start beyond the target leaves the price alone. The
    // decimal version keeps the fractions and ends at 244.140625.
    EXPECT_EQ(MathEx::PriceForBaseLevel(100, 0, 4, 25), 243);
    EXPECT_EQ(MathEx::PriceForBaseLevel(100, -3, 4, 25), 243);
    EXPECT_EQ(MathEx::PriceForBaseLevel(100, 5, 4, 25), 100);
    EXPECT_EQ(MathEx::PriceForBaseLevel(7, 0, 1, 10), 7);
    EXPECT_EQ(MathEx::PriceForBaseLevel(100_m, 0, 4), 244.140625_m);
}

TEST(MathEx, TheDiscountRoundsThePriceUp)
{
    for (auto [price, percent, discounted] : {std::tuple{999, 7, 930}, {1, 50, 1}, {200, 50, 100}, {200, 0, 200}}) {
        // The discount lives in the global state, so it is put back after each case. For 999 at 7
        // % the exact price is 929.07, which becomes 930; rounding up also keeps a price of 1 from
        // becoming free.
        const QScopedValueRollback discount(GameData.ReduceCostItem, percent);
        EXPECT_EQ(MathEx::CalculatePriceAfterDiscount(price), discounted);
    }
}

TEST(MathEx, ReadsAmountsWithASuffix)
{
    EXPECT_EQ(MathEx::GenerateBigInteger("1.5K"), 1500);
    EXPECT_EQ(MathEx::GenerateBigInteger("2ZZZ"), 2 * BigInt::Pow(10, 168));
    // An unknown suffix is ignored and the number kept, whereas a malformed or missing number
    // throws.
    EXPECT_EQ(MathEx::GenerateBigInteger("12Q"), 12);
    EXPECT_THROW(MathEx::GenerateBigInteger("1.2.3K"), std::invalid_argument);
    EXPECT_THROW(MathEx::GenerateBigInteger("K"), std::invalid_argument);
}

TEST(RandomUtils, ChoiceReachesEveryElement)
{
    std::set<int> picked;
    // With even odds, 200 draws miss one of three values with a chance of about 2 in 10^35, so the
    // test does not fail by luck.
    for (int draw = 0; draw < 200; ++draw)
        picked.insert(RandomUtils::Choice({3, 5, 8}));
    EXPECT_EQ(picked, (std::set{3, 5, 8}));
    EXPECT_THROW(RandomUtils::Choice(std::vector<int>()), std::invalid_argument);
}
