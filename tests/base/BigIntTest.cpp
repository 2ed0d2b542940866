/*
 * Checks exact arithmetic beyond 64 bits, the clamping to machine integers and the strict parser.
 */
#include "base/BigInt.h"

#include <gtest/gtest.h>

#include <climits>

using namespace corvana;

TEST(BigInt, IsExactAtAnyLengthAndDividesTowardZero)
{
    const BigInt huge = BigInt::Pow(10, 320);
    EXPECT_EQ((huge - 1).ToString(), QString(320, u'9'));
    // The remainder is dropped: 7 * 10^320 + 99, divided by 100, is 7 * 10^318.
    EXPECT_EQ((huge * 7 + 99) / 100, BigInt::Pow(10, 318) * 7);
    EXPECT_EQ(BigInt(-199) / 100, -1);
    // Division by zero gives 0 instead of failing.
    EXPECT_EQ(huge / 0, 0);
    EXPECT_EQ(huge.ToLong(), LLONG_MAX);
    EXPECT_EQ((-huge).ToInt(), INT_MIN);
}

TEST(BigInt, ParsesOnlyDecimalDigits)
{
    EXPECT_EQ(BigInt::Parse(" -010 "), BigInt(-10));
    EXPECT_EQ(BigInt::Parse("000"), BigInt());
    for (const char* text : {"", "-", "0x10", "1.0", "1 2"})
        EXPECT_FALSE(BigInt::Parse(text)) << text;
}
