/*
 * Works out price growth and discounts, and turns suffixed texts into amounts. The growth
 * functions repeat one percentage step per level, in BigInt where each step truncates and in
 * Decimal where fractions are kept. The discount depends on GameData.ReduceCostItem, so its result
 * changes with the player's state.
 */
#include "core/numbers/MathEx.h"

#include "core/state/GameData.h"

#include <array>
#include <stdexcept>

namespace corvana {

namespace {

constexpr int StandardGrowthPercent = 25;

// Built once, on the first call, with 5 * 3 + 1 = 16 entries; each is ten times the one before.
const auto& DecimalPowersOf10()
{
    static const auto powersOf10 = [] {
        std::array<Decimal, MathEx::HouMuchPowers* 3 + 1> table = {1};
        for (std::size_t power = 1; power < table.size(); ++power)
            table[power] = table[power - 1] * 10;
        return table;
    }();
    return powersOf10;
}

/// "K" to "T" are 3 to 12; then "AA" to "ZZ", "AAA" to "ZZZ" and "AAAA" to "OOOO" go on in steps of 3.
int ExponentOfSuffix(const QString& suffix)
{
    if (suffix.size() == 1)
        return 3 * static_cast<int>(QStringView(u"KMBT").indexOf(suffix[0]) + 1);
    if (suffix.isEmpty() || suffix.size() > 4 || suffix.count(suffix[0]) != suffix.size())
        return 0;
    if (suffix[0] < u'A' || suffix[0] > (suffix.size() == 4 ? u'O' : u'Z'))
        return 0;
    // "AA" gives 15, "CC" 21 and "ZZ" 90; each further letter adds 26 steps of 3, so "AAA" goes on
    // at 93 and "AAAA" at 171.
    return 15 + 3 * (26 * static_cast<int>(suffix.size() - 2) + suffix[0].unicode() - 'A');
}

} // namespace

// A price of 5 at 25 percent goes 6, 7, 8 over three levels, where exact growth would reach 9.77,
// so the steps cannot be merged into one power. A level at or below the start returns the price
// unchanged, and a negative start counts as 0.
BigInt MathEx::PriceForBaseLevel(BigInt price, int fromLevel, int level, int percent)
{
    const BigInt hundred = 100;
    const BigInt grown = hundred + percent;
    for (int step = std::max(fromLevel, 0); step < level; ++step)
        price = price * grown / hundred;
    return price;
}

Decimal MathEx::PriceForBaseLevel(Decimal price, int fromLevel, int level)
{
    for (int step = std::max(fromLevel, 0); step < level; ++step)
        price = price * (100 + StandardGrowthPercent) / 100;
    return price;
}

BigInt MathEx::PriceForBaseLevel(const BigInt& price, int level)
{
    return PriceForBaseLevel(price, 0, level, StandardGrowthPercent);
}

// Level 1 costs the base price itself; a base of 100 costs 121 at level 3.
BigInt MathEx::CenaZaPoziomZBazowejStary(BigInt price, int level)
{
    return PriceForBaseLevel(std::move(price), 1, level, 10);
}

// At 10 percent, a price of 99 loses 9 and becomes 90.
BigInt MathEx::CalculatePriceAfterDiscount(const BigInt& price)
{
    // It is the amount taken off that truncates, so the price rounds up and never reaches 0.
    return price - price * GameData.ReduceCostItem / 100;
}

void MathEx::GeneratePowersOf10()
{
    DecimalPowersOf10();
}

Decimal MathEx::GetPowersOf10(int power)
{
    // A negative power turns into a huge index in the cast, so at() throws for it too.
    return DecimalPowersOf10().at(static_cast<std::size_t>(power));
}

long long MathEx::Power(long long base, int exponent)
{
    if (exponent < 0)
        throw std::invalid_argument("Exponent must be non-negative.");
    return BigInt::Pow(base, exponent).ToLong();
}

BigInt MathEx::GenerateBigInteger(const QString& text)
{
    QString number;
    QString suffix;
    bool afterPoint = false;
    for (const QChar character : text) {
        if (character == u'.' && afterPoint)
            throw std::invalid_argument(("Niepoprawny format: " + text).toStdString());
        afterPoint = !character.isLetter() && (afterPoint || character == u'.');
        (character.isLetter() ? suffix : number) += character;
    }

    // Either mark is the decimal point, whatever the device's culture.
    const std::optional<Decimal> value = Decimal::Parse(QString(number).replace(u',', u'.'));
    if (!value)
        throw std::invalid_argument(("Błąd w parsowaniu liczby: " + number).toStdString());
    // The factor 10 carries one decimal place through the whole-number arithmetic: "1.5K" becomes
    // 15 * 1000 / 10 = 1500.
    return (*value * 10).ToBig() * BigInt::Pow(10, ExponentOfSuffix(suffix)) / 10;
}

double MathEx::CalculatePercentage(double value, double percentage)
{
    if (percentage < 0 || percentage > 100)
        throw std::out_of_range("Percentage should be between 0 and 100.");
    return value * percentage / 100;
}

// The division drops the remainder, so 52 gives "52-10".
QString MathEx::GenerateEnergy(int value)
{
    return QString("%1-%2").arg(value).arg(value / 5);
}

} // namespace corvana
