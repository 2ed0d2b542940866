#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

#include <concepts>

class QLocale;

namespace corvana {

/// The separators that a country writes its numbers with.
struct Culture {
    QString GroupSeparator = QStringLiteral(",");
    QString DecimalSeparator = QStringLiteral(".");

    /// "," and ".", whatever the device says.
    static const Culture& Invariant();
    static Culture FromLocale(const QLocale& locale);

    /// The device's culture, until SetCurrent chooses another.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

/// Numbers as the player reads them. Rounding is done on the digits, halves away from zero.
namespace NumberFormat {

/// "N0": a whole number with group separators, 9998.5 as "9,999".
QString Whole(const BigInt& value, const Culture& culture = Culture::Current());
QString Whole(Decimal value, const Culture& culture = Culture::Current());

template <std::integral Integer>
QString Whole(Integer value, const Culture& culture = Culture::Current())
{
    return Whole(Decimal(value), culture);
}

/// "#,##0.##": group separators and at most `places` places, without trailing zeros.
QString Grouped(Decimal value, int places = 2, const Culture& culture = Culture::Current());

/// "0.##": at most `places` places, without trailing zeros or grouping.
QString Trimmed(Decimal value, int places = 2, const Culture& culture = Culture::Current());

/// "F2": exactly `places` places, without grouping.
QString Fixed(Decimal value, int places, const Culture& culture = Culture::Current());
QString Fixed(float value, int places, const Culture& culture = Culture::Current());
QString Fixed(double value, int places, const Culture& culture = Culture::Current());

/// The default text of a float (7 significant digits) or a double (15), without trailing zeros: "0.7".
QString Plain(float value, const Culture& culture = Culture::Current());
QString Plain(double value, const Culture& culture = Culture::Current());
/// A decimal with every digit of its scale.
QString Plain(Decimal value, const Culture& culture = Culture::Current());

} // namespace NumberFormat

} // namespace corvana
