#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

#include <algorithm>

namespace corvana {

/// The growth and the discount of prices, and a few small sums.
class MathEx {
public:
    static constexpr int HouMuchPowers = 5;

    /// Grows the price by `percent` for each level from `fromLevel` to `level`, truncating at every step.
    static BigInt PriceForBaseLevel(BigInt price, int fromLevel, int level, int percent);
    /// By 25 percent a level, without truncating.
    static Decimal PriceForBaseLevel(Decimal price, int fromLevel, int level);
    /// By 25 percent a level from level 0, truncating at every step.
    static BigInt PriceForBaseLevel(const BigInt& price, int level);
    /// The older rule: a tenth more for each level after the first.
    static BigInt CenaZaPoziomZBazowejStary(BigInt price, int level);
    /// Takes off the percentage that the player's discount card has reached.
    static BigInt CalculatePriceAfterDiscount(const BigInt& price);

    /// Makes the table of 10^0 to 10^15 ahead of its first use.
    static void GeneratePowersOf10();
    /// Throws std::out_of_range outside the table.
    static Decimal GetPowersOf10(int power);
    /// Throws std::invalid_argument for a negative exponent.
    static long long Power(long long base, int exponent);
    static long long PowerOfTwo(int exponent) { return Power(2, exponent); }

    /// Reads an amount with a suffix, such as "1.5K", to one place. Throws std::invalid_argument for other text.
    static BigInt GenerateBigInteger(const QString& text);
    static QString GenerateBigString(const QString& text) { return GenerateBigInteger(text).ToString(); }

    /// Throws std::out_of_range for a percentage outside 0 to 100.
    static double CalculatePercentage(double value, double percentage);
    /// The value and a fifth of it: "50-10".
    static QString GenerateEnergy(int value);

    template <class T>
    static T Clamp(T value, T min, T max)
    {
        return std::max(min, std::min(max, value));
    }
};

} // namespace corvana
