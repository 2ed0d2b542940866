/*
 * Checks decimals of 96 bits with up to 28 places: arithmetic, comparison, conversion and parsing.
 * Equality ignores trailing zeros, so tests that care about places compare texts through Text.
 * Arithmetic and conversions stop at the largest value when a result is too big, whereas plain
 * parsing refuses such a number.
 */
#include "base/Decimal.h"
#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>

using namespace corvana;

namespace {

// Turns a missing value into "none", so that a table can list refusals beside results.
std::string Text(std::optional<Decimal> value)
{
    return value ? value->ToString().toStdString() : "none";
}

// A character other than the first four means the remainder, so a mistyped operator in a table
// would be taken for '%'.
Decimal Apply(Decimal left, char operation, Decimal right)
{
    switch (operation) {
    case '+':
        return left + right;
    case '-':
        return left - right;
    case '*':
        return left * right;
    case '/':
        return left / right;
    default:
        return left % right;
    }
}

} // namespace

// The results were worked out with Python's decimal module at 200 digits, then rounded to fit 96 bits.
TEST(Decimal, ArithmeticKeepsPlacesRoundsToEvenAndSaturates)
{
    // Sums keep the larger number of places (1.10 + 2.205 = 3.305, -1.5 + 1.50 = 0.00) and
    // products add them up (10 * 1.5 = 15.0). What does not fit is rounded with halves going to
    // the even digit: a sum ending in 333.5 becomes 334, and one ending in 334.5 becomes 334 as
    // well. The 29-digit number ending in 335 is the largest, 2^96 - 1, and results beyond it stay
    // there.
    const std::tuple<const char*, char, const char*, const char*> cases[] = {
        {"293", '-', "15.0", "278.0"},
        {"293", '-', "20", "273"},
        {"1.10", '+', "2.205", "3.305"},
        {"-1.5", '+', "1.50", "0.00"},
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950333", '+', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950335", '+', "1", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", '-', "1", "-79228162514264337593543950335"},
        {"7.9228162514264337593543950335", '+', "0.0000000000000000000000000001", "7.922816251426433759354395034"},
        {"10", '*', "1.5", "15.0"},
        {"883", '*', "0.25", "220.75"},
        {"-0.5", '*', "0", "0.0"},
        {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {"1.3333333333333333333333333333", '*', "10", "13.333333333333333333333333333"},
        {"13.333333333333333333333333333", '*', "3", "39.999999999999999999999999999"},
        {"123456789012345.6789", '*', "-987654321098.7654321", "-121932631137021795223746380.11"},
        {"79228162514264337593543950335", '*', "79228162514264337593543950335", "79228162514264337593543950335"},
        {"675", '/', "2", "337.5"},
        {"50", '/', "100", "0.5"},
        {"6.00", '/', "2", "3.00"},
        {"6", '/', "0.02", "300"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "-3", "-0.6666666666666666666666666667"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"80", '/', "60", "1.3333333333333333333333333333"},
        {"1", '/', "79228162514264337593543950335", "0"},
        {"79228162514264337593543950335", '/', "1.0000000000000000000000000001", "79228162514264337593543950327"},
        {"79228162514264337593543950335", '/', "0.5", "79228162514264337593543950335"},
        {"0.00", '/', "7", "0.00"},
        {"7.5", '%', "2", "1.5"},
        {"-7", '%', "0.4", "-0.2"},
    };
    // Operands are dereferenced unchecked, so each one in the table must be a text that Parse
    // accepts.
    for (auto [left, operation, right, result] : cases)
        EXPECT_EQ(Text(Apply(*Decimal::Parse(left), operation, *Decimal::Parse(right))), result)
            << left << ' ' << operation << ' ' << right;
}

TEST(Decimal, DivisionByZeroSaturates)
{
    // The sign of the dividend picks the end of the range, and 0 / 0 has no sign to go by, so it
    // gives 0.
    EXPECT_EQ(Decimal(1) / 0, Decimal::MaxValue());
    EXPECT_EQ(Decimal(-1) / 0, Decimal::MinValue());
    EXPECT_EQ(Decimal(0) / 0, 0);
}

TEST(Decimal, ComparisonIgnoresPlaces)
{
    EXPECT_EQ(1.50_m, 1.5_m);
    EXPECT_EQ(-0.0_m, 0);
    EXPECT_LT(-2, -1.99_m);
    EXPECT_GT(Decimal::MaxValue(), Decimal::Scaled(1, 28));
    EXPECT_TRUE((5.000_m).IsWhole());
    EXPECT_FALSE((5.001_m).IsWhole());
}

TEST(Decimal, WholeNumbersTruncateAndClamp)
{
    // The quotient is cut to 1.333... with 28 places, so the product is 39.999... and not 40.
    // Truncation then gives 39, where rounding would give 40.
    EXPECT_EQ((Decimal(80) / 60 * 10 * 3).ToInt(), 39);
    EXPECT_EQ((-2.9_m).ToBig(), -2);
    EXPECT_EQ((-2.1_m).Floor(), -3);
    EXPECT_EQ((2.1_m).Ceiling(), 3);
    EXPECT_EQ(Decimal::MaxValue().ToInt(), INT_MAX);
    EXPECT_EQ(Decimal::MinValue().ToLong(), LLONG_MIN);
    // The range is symmetric, unlike that of a machine integer: the smallest value is -(2^96 - 1).
    EXPECT_EQ(Decimal::MinValue().ToBig(), 1 - BigInt::Pow(2, 96));
    EXPECT_EQ(Text(Decimal::FromBig(BigInt::Pow(10, 20))), "100000000000000000000");
    EXPECT_EQ(Decimal::FromBig(-BigInt::Pow(10, 300)), Decimal::MinValue());
}

TEST(Decimal, BinaryFractionsKeepOnlyTheirSignificantDigits)
{
    EXPECT_EQ(Text(Decimal::FromFloat(2.0f)), "2");
    // A float is taken at seven significant digits, which hides the error of binary arithmetic:
    // 123456792 becomes 123456800. A double is taken at fifteen, hence the fifteen threes further
    // down.
    EXPECT_EQ(Text(Decimal::FromFloat(1 - 30 * 0.01f)), "0.7");
    EXPECT_EQ(Text(Decimal::FromFloat(123456792.0f)), "123456800");
    EXPECT_EQ(Text(Decimal::FromDouble(0.8 * 0.8 * 0.8)), "0.512");
    EXPECT_EQ(Text(Decimal::FromDouble(-1.0 / 3)), "-0.333333333333333");
    EXPECT_EQ(Text(Decimal::FromDouble(1e-300)), "0");
    EXPECT_EQ(Decimal::FromDouble(1e300), Decimal::MaxValue());
}

TEST(Decimal, ParsesWhatPeopleType)
{
    // Accepts spaces around the number, group separators before the point and a sign on either
    // side, but not on both. Digits past the last place are rounded, so a long row of nines
    // becomes 1. The last row is one more than the largest value.
    const std::pair<const char*, const char*> cases[] = {
        {" 1,520.50 ", "1520.50"},
        {"5-", "-5"},
        {"+.5", "0.5"},
        {"010", "10"},
        {"0.99999999999999999999999999999", "1.0000000000000000000000000000"},
        {"", "none"},
        {".", "none"},
        {"-5-", "none"},
        {"1.2.3", "none"},
        {"1.2,3", "none"},
        {"1e3", "none"},
        {"79228162514264337593543950336", "none"}};
    for (auto [text, value] : cases)
        EXPECT_EQ(Text(Decimal::Parse(text)), value) << text;

    // Groups by a no-break space and uses a comma as the decimal point, so "1.5" holds a character
    // that this culture has no use for and is refused.
    const Culture polish{"\u00a0", ","};
    EXPECT_EQ(Text(Decimal::Parse("1 520,5", polish)), "1520.5");
    EXPECT_EQ(Text(Decimal::Parse("1.5", polish)), "none");
}

TEST(Decimal, ParsesExponentsOfAnySize)
{
    // Here a number that is too big saturates instead of being refused, and one that is too small
    // becomes 0 with 28 places. The long exponents exceed an int, and 0e99 must stay 0 however
    // large its exponent is.
    const std::pair<const char*, const char*> cases[] = {{"1.5E+3", "1500"},
                                                         {"-25e-3", "-0.025"},
                                                         {"0e99", "0"},
                                                         {"1e99999999999", "79228162514264337593543950335"},
                                                         {"1e-99999999999", "0.0000000000000000000000000000"},
                                                         {"1e", "none"},
                                                         {"e1", "none"}};
    for (auto [text, value] : cases)
        EXPECT_EQ(Text(Decimal::ParseScientific(text)), value) << text;
}
