/*
 * Shortens amounts for display by choosing a form from their size. Amounts below 9,999 stay whole,
 * those below 10^15 are divided by their unit as Decimal, and larger ones are cut from their
 * decimal digits, since they may exceed 64 bits. Both short forms take their suffix from one
 * table.
 */
#include "core/numbers/NumberEncoder.h"

#include "base/NumberFormat.h"

#include <QStringList>

namespace corvana {

namespace {

constexpr int FirstShortenedAmount = 9999;
constexpr long long OneBillion = 1'000'000'000;
constexpr long long OneTrillion = 1000 * OneBillion;
constexpr long long FirstLetteredAmount = 1000 * OneTrillion;

/// The suffix for 1000 to a power: "K", "M", "B", "T", then "aa" to "cz", then the power of ten itself.
QString SuffixOfThousands(int power)
{
    static const QStringList suffixes = [] {
        QStringList table = {"K", "M", "B", "T"};
        for (char first = 'a'; first <= 'c'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second)
                table.append(QString(QChar(first)) + QChar(second));
        }
        return table;
    }();
    // Powers start at 1. The table has 4 + 3 * 26 = 82 entries, so power 82 is "cz" and power 83
    // becomes "e249".
    return power <= suffixes.size() ? suffixes[power - 1] : "e" + QString::number(3 * power);
}

/// The unit is chosen before rounding, so 999,999 reads "1,000K".
QString WithNamedSuffix(Decimal value)
{
    int power = 1;
    long long unit = 1000;
    // The callers keep the value below 10^15, so the unit stops at 10^12 and the suffix at "T".
    for (; value >= unit * 1000; unit *= 1000)
        ++power;
    return NumberFormat::Grouped(value / unit) + SuffixOfThousands(power);
}

QString WithLetteredSuffix(const BigInt& value)
{
    constexpr int mantissaPlaces = 15;

    const QString digits = value.ToString();
    const int power = static_cast<int>(digits.size() - 1) / 3;
    const qsizetype wholeDigits = digits.size() - 3 * power;
    // A value of 19 digits has power 6 and one whole digit, so its first 16 digits become the
    // mantissa, followed by "ab". At most 18 digits are taken, which fits a long long. The value
    // must be at least 10^15, or there would be fewer than 15 digits after the whole ones and the
    // scale would be off.
    const Decimal mantissa = Decimal::Scaled(digits.left(wholeDigits + mantissaPlaces).toLongLong(), mantissaPlaces);
    return NumberFormat::Trimmed(mantissa) + SuffixOfThousands(power);
}

} // namespace

QString NumberEncoder::FormatNumber(const BigInt& value)
{
    if (value < FirstShortenedAmount)
        return Format(value);
    return value < FirstLetteredAmount ? WithNamedSuffix(value.ToLong()) : WithLetteredSuffix(value);
}

QString NumberEncoder::FormatNumber(Decimal value)
{
    if (value < FirstShortenedAmount)
        return Format(value);
    return value < FirstLetteredAmount ? WithNamedSuffix(value) : WithLetteredSuffix(value.ToBig());
}

QString NumberEncoder::Format(const BigInt& value)
{
    return NumberFormat::Whole(value);
}

QString NumberEncoder::Format(Decimal value)
{
    return NumberFormat::Whole(value);
}

QString NumberEncoder::FormatNumberBilon(const BigInt& value)
{
    if (value < OneBillion)
        return Format(value);
    if (value < FirstLetteredAmount)
        return NumberFormat::Grouped(Decimal::FromBig(value) / OneTrillion) + "T";
    return WithLetteredSuffix(value);
}

std::vector<BigInt> NumberEncoder::Generate()
{
    // The amounts run from 5 * 10^3 to 5 * 10^300, beyond the last lettered suffix.
    std::vector<BigInt> amounts = {5000};
    while (amounts.size() < 100)
        amounts.push_back(amounts.back() * 1000);
    return amounts;
}

} // namespace corvana
