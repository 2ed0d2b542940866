/*
 * Checks how numbers are shown to the player, with the separators of a given culture.
 */
#include "base/NumberFormat.h"

#include <gtest/gtest.h>

using namespace corvana;

TEST(NumberFormat, RoundsHalvesAwayFromZeroInTheGivenCulture)
{
    const Culture& english = Culture::Invariant();
    const Culture german{".", ","};
    // Decimal arithmetic would round 9998.5 to the even 9998, but a displayed number goes up to
    // 9,999. A negative number that rounds to 0 loses its sign. As a double, 1.005 lies slightly
    // below the half, yet it must round as it is written.
    const std::pair<QString, const char*> cases[] = {
        {NumberFormat::Whole(9998.5_m, english), "9,999"},
        {NumberFormat::Whole(-123456, english), "-123,456"},
        {NumberFormat::Whole(-0.4_m, english), "0"},
        {NumberFormat::Whole(BigInt::Pow(10, 21), german), "1.000.000.000.000.000.000.000"},
        {NumberFormat::Grouped(1234.505_m, 2, german), "1.234,51"},
        {NumberFormat::Grouped(999.999_m, 2, english), "1,000"},
        {NumberFormat::Trimmed(1234.50_m, 2, english), "1234.5"},
        {NumberFormat::Fixed(-1520.5_m, 0, english), "-1521"},
        {NumberFormat::Fixed(30.0f, 1, german), "30,0"},
        {NumberFormat::Fixed(1.005, 2, english), "1.01"},
        {NumberFormat::Plain(0.007f * 100, english), "0.7"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}
