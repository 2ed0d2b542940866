/*
 * Calculates, rounds, reads and prints decimals by way of 512-bit integers. WideDecimal::Of lifts
 * a Decimal into signed units with a scale, the operation runs there on integers, and Narrow
 * brings the result back, giving up places until the coefficient fits and saturating if it still
 * does not. Text takes the same way out: both parsers end in DecimalFromDigits, which calls
 * Narrow. Floats, and big integers at or past the limits of long long, are printed first and come
 * in through ParseScientific.
 */
#include "base/Decimal.h"

#include "base/BigInt.h"
#include "base/NumberFormat.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <ostream>

namespace corvana {

namespace {

/// Room for a coefficient shifted by twice the largest scale, which is the most that a division needs.
using Wide = boost::multiprecision::int512_t;

constexpr int CoefficientBits = 96;
constexpr int CoefficientDigits = 29;
// 10^150 needs 499 bits, so the whole table fits a Wide.
constexpr int WideDigits = 150;

// The exponent is not checked and must lie in 0 to WideDigits. The table is built on the first
// call.
const Wide& PowerOfTen(int exponent)
{
    static const auto powers = [] {
        std::array<Wide, WideDigits + 1> table{1};
        for (std::size_t index = 1; index < table.size(); ++index)
            table[index] = table[index - 1] * 10;
        return table;
    }();
    return powers[exponent];
}

bool FitsCoefficient(const Wide& magnitude)
{
    // Boost's msb throws for zero, so zero is answered first.
    return magnitude == 0 || msb(magnitude) < CoefficientBits;
}

// Takes a non-negative dividend and a positive divisor. 5 / 2 is 2 with remainder 1, a tie, and
// the even 2 stays; 7 / 2 ties at 3 and goes up to 4.
Wide DivideToNearestEven(const Wide& dividend, const Wide& divisor)
{
    Wide quotient;
    Wide remainder;
    divide_qr(dividend, divisor, quotient, remainder);
    const int half = Wide(remainder * 2).compare(divisor);
    return half > 0 || (half == 0 && bit_test(quotient, 0)) ? quotient + 1 : quotient;
}

} // namespace

/// A decimal with room to spare, in which a result is exact until it is narrowed.
struct WideDecimal {
    Wide Units;
    int Scale = 0;

    // Raises the scale but never lowers it: Of(1.5, 3) gives 1500 with scale 3, while Of(1.500, 1)
    // still has scale 3.
    static WideDecimal Of(Decimal value, int scale = 0)
    {
        Wide units = (Wide(value.high_) << 64) + value.low_;
        if (scale > value.scale_)
            units *= PowerOfTen(scale - value.scale_);
        return {value.negative_ ? -units : units, std::max<int>(scale, value.scale_)};
    }

    /// The nearest decimal to this value over a positive divisor, with as many of its places as fit.
    Decimal Narrow(const Wide& divisor = 1) const
    {
        const Wide magnitude = abs(Units);
        // Each attempt divides the full magnitude again, as rounding a rounded coefficient could
        // be off. For 79228162514264337593543950335.5, one place is too wide and zero places tie,
        // rounding to the even 2^96; that does not fit either, so the result saturates.
        for (int scale = std::min(Scale, Decimal::MaxScale); scale >= 0; --scale) {
            const Wide coefficient = scale == Scale && divisor == 1
                                         ? magnitude
                                         : DivideToNearestEven(magnitude, divisor * PowerOfTen(Scale - scale));
            if (!FitsCoefficient(coefficient))
                continue;
            Decimal value(static_cast<std::uint64_t>(coefficient & UINT64_MAX));
            value.high_ = static_cast<std::uint32_t>(coefficient >> 64);
            value.scale_ = static_cast<std::uint8_t>(scale);
            return Units < 0 ? -value : value;
        }
        return Units < 0 ? Decimal::MinValue() : Decimal::MaxValue();
    }

    // Takes zeros off in falling steps to save divisions: 25000 with scale 4 becomes 250 at step 2
    // and 25 at step 1, which is 2.5. Zero units always divide, so a zero goes down to
    // smallestScale.
    WideDecimal WithoutZerosPast(int smallestScale) const
    {
        WideDecimal value = *this;
        for (int step : {16, 8, 4, 2, 1}) {
            while (value.Scale - step >= smallestScale && value.Units % PowerOfTen(step) == 0) {
                value.Units /= PowerOfTen(step);
                value.Scale -= step;
            }
        }
        return value;
    }
};

namespace {

/// The decimal nearest to `digits` * 10^-scale, for any number of digits and any scale.
Decimal DecimalFromDigits(QStringView digits, long long scale)
{
    while (digits.startsWith(u'0'))
        digits = digits.mid(1);
    // The count of digits before the point or, if negative, of zeros right after it. Below -28 the
    // value is under 10^-29 and rounds to zero.
    const long long wholeDigits = digits.size() - scale;
    if (digits.isEmpty() || wholeDigits < -Decimal::MaxScale)
        return Decimal::Scaled(0, static_cast<int>(std::clamp<long long>(scale, 0, Decimal::MaxScale)));
    if (wholeDigits > CoefficientDigits)
        return Decimal::MaxValue();

    const QStringView kept = digits.left(2 * CoefficientDigits);
    Wide units = 0;
    for (QChar digit : kept)
        units = units * 10 + digit.digitValue();
    // Digits this far down can only break a tie.
    if (std::ranges::any_of(digits.mid(kept.size()), [](QChar digit) { return digit != u'0'; }))
        units |= 1;

    // A negative scale becomes trailing zeros: 1e5 arrives as "1" with scale -5, has 6 whole
    // digits and turns into 100000 with scale 0.
    const int keptScale = static_cast<int>(kept.size() - wholeDigits);
    return WideDecimal{units * PowerOfTen(std::max(0, -keptScale)), std::max(0, keptScale)}.Narrow();
}

/// Reads digits with at most one point among them, times ten to the `exponent`.
std::optional<Decimal> ParseUnsignedDecimal(QString digits, long long exponent)
{
    const qsizetype point = digits.indexOf(u'.');
    if (point >= 0)
        digits.remove(point, 1);
    // A second point is still there and fails this test, as do digits of other scripts, which
    // digitValue would accept.
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }))
        return std::nullopt;
    // With the point removed, size less its position counts the places: "1.25" gives 3 - 1 = 2.
    return DecimalFromDigits(digits, (point >= 0 ? digits.size() - point : 0) - exponent);
}

Decimal DecimalFromBinary(double value, int significantDigits)
{
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return value < 0 ? Decimal::MinValue() : Decimal::MaxValue();
    std::array<char, 32> text{};
    // The precision counts digits after the point, hence one less. The last byte is out of reach
    // and stays zero, which ends the string. 0.1f prints as 1.000000e-01 and is normalized to 0.1.
    std::to_chars(text.data(), &text.back(), value, std::chars_format::scientific, significantDigits - 1);
    return Decimal::ParseScientific(QString::fromLatin1(text.data())).value_or(0).Normalized();
}

} // namespace

Decimal Decimal::FromFloat(float value)
{
    return DecimalFromBinary(value, 7);
}

Decimal Decimal::FromDouble(double value)
{
    return DecimalFromBinary(value, 15);
}

Decimal Decimal::FromBig(const BigInt& value)
{
    const long long clamped = value.ToLong();
    // Either limit may stand for a clamped value, so both take the longer way through the text.
    if (clamped != LLONG_MIN && clamped != LLONG_MAX)
        return clamped;
    return ParseScientific(value.ToString()).value_or(0);
}

std::optional<Decimal> Decimal::Parse(const QString& text)
{
    return Parse(text, Culture::Invariant());
}

std::optional<Decimal> Decimal::Parse(const QString& text, const Culture& culture)
{
    QString number = text.trimmed();
    // One sign is removed, from the front or else the back; a second one, as in "-5-", later fails
    // the digit test.
    const bool negative = number.startsWith(u'-') || number.endsWith(u'-');
    if (number.startsWith(negative ? u'-' : u'+'))
        number.remove(0, 1);
    else if (number.endsWith(negative ? u'-' : u'+'))
        number.chop(1);

    const qsizetype point = number.indexOf(culture.DecimalSeparator);
    QString whole = number.left(point);
    if (whole.startsWith(culture.GroupSeparator))
        return std::nullopt;
    // The length of groups is not checked, so "1,2,3" is 123. A group separator after the point
    // stays in and makes the text fail.
    whole.remove(culture.GroupSeparator);
    // Nobody types the no-break space that some countries group with.
    if (culture.GroupSeparator.trimmed().isEmpty())
        whole.remove(u' ');
    const QString fraction = point >= 0 ? number.mid(point + culture.DecimalSeparator.size()) : QString();

    const std::optional<Decimal> value = ParseUnsignedDecimal(whole + u'.' + fraction, 0);
    // DecimalFromDigits saturates without a word, so the whole part must tell the exact maximum,
    // which is accepted, from anything larger.
    if (!value || (*value == MaxValue() && BigInt::Parse(whole) > value->ToBig()))
        return std::nullopt;
    return negative ? -*value : *value;
}

// Saturates where Parse gives nothing, and refuses a leading plus. "1.5e3" is 15 with 1 - 3 = -2
// places, so 1500.
std::optional<Decimal> Decimal::ParseScientific(const QString& text)
{
    const qsizetype mark = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const std::optional<BigInt> exponent = mark >= 0 ? BigInt::Parse(text.mid(mark + 1)) : BigInt();
    if (!exponent)
        return std::nullopt;
    const bool negative = text.startsWith(u'-');
    const std::optional<Decimal> value = ParseUnsignedDecimal(text.left(mark).mid(negative ? 1 : 0), exponent->ToInt());
    return value && negative ? -*value : value;
}

bool Decimal::IsWhole() const
{
    return *this == Truncate();
}

Decimal Decimal::Truncate() const
{
    return scale_ == 0 ? *this : WideDecimal{WideDecimal::Of(*this).Units / PowerOfTen(scale_)}.Narrow();
}

Decimal Decimal::Floor() const
{
    const Decimal whole = Truncate();
    // Truncating moves negative fractions up, -1.5 to -1, so one more is taken off.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const
{
    return -(-*this).Floor();
}

Decimal Decimal::Round(int places) const
{
    places = std::max(places, 0);
    if (scale_ <= places)
        return *this;
    const Wide& unit = PowerOfTen(scale_ - places);
    // Half a unit with the value's own sign, then a truncating division, sends ties away from
    // zero: -2.5 gives (-25 - 5) / 10 = -3.
    const Wide half = negative_ ? -unit / 2 : unit / 2;
    return WideDecimal{(WideDecimal::Of(*this).Units + half) / unit, places}.Narrow();
}

Decimal Decimal::Normalized() const
{
    return WideDecimal::Of(*this).WithoutZerosPast(0).Narrow();
}

int Decimal::ToInt() const
{
    return static_cast<int>(std::clamp<long long>(ToLong(), INT_MIN, INT_MAX));
}

long long Decimal::ToLong() const
{
    // Clamps while still wide, since a coefficient can exceed 64 bits.
    return static_cast<long long>(std::clamp<Wide>(WideDecimal::Of(Truncate()).Units, LLONG_MIN, LLONG_MAX));
}

BigInt Decimal::ToBig() const
{
    const Decimal whole = Truncate();
    BigInt magnitude = whole.low_;
    if (whole.high_ != 0)
        magnitude += BigInt::Pow(2, 64) * whole.high_;
    return negative_ ? -magnitude : magnitude;
}

double Decimal::ToDouble() const
{
    // Through the text the value is rounded once; dividing the coefficient by a power of ten in
    // doubles could round repeatedly.
    return ToString().toDouble();
}

QString Decimal::ToString() const
{
    QString text = high_ == 0 ? QString::number(low_) : QString::fromStdString(WideDecimal::Of(Abs()).Units.str());
    if (scale_ > 0) {
        // The padding guarantees a digit before the point: 5 with scale 2 becomes 005, then 0.05.
        text = text.rightJustified(scale_ + 1, u'0');
        text.insert(text.size() - scale_, u'.');
    }
    return negative_ ? u'-' + text : text;
}

Decimal operator+(Decimal left, Decimal right)
{
    const int scale = std::max(left.Scale(), right.Scale());
    return WideDecimal{WideDecimal::Of(left, scale).Units + WideDecimal::Of(right, scale).Units, scale}.Narrow();
}

Decimal operator-(Decimal left, Decimal right)
{
    return left + -right;
}

Decimal operator*(Decimal left, Decimal right)
{
    const Wide product = WideDecimal::Of(left).Units * WideDecimal::Of(right).Units;
    // Places add up, so 1.50 * 2.0 is 3.000; beyond 28, Narrow rounds them off.
    return WideDecimal{product, left.Scale() + right.Scale()}.Narrow();
}

Decimal operator/(Decimal left, Decimal right)
{
    if (right.IsZero())
        return left.IsZero() ? 0 : left < 0 ? Decimal::MinValue() : Decimal::MaxValue();

    // Narrow needs a positive divisor, so the sign of the right side moves to the dividend.
    const Wide divisor = WideDecimal::Of(right.Abs()).Units;
    // The extra right.Scale() places cancel those of the divisor, leaving a quotient with 28: 1 /
    // 0.5 is 10^29 / 5 = 2 * 10^28, which is 2.
    const Wide dividend = WideDecimal::Of(right < 0 ? -left : left, Decimal::MaxScale + right.Scale()).Units;
    const Decimal quotient = WideDecimal{dividend, Decimal::MaxScale}.Narrow(divisor);
    // Zeros go only as far as the difference of the scales, so 3.00 / 2 reads 1.50.
    return WideDecimal::Of(quotient).WithoutZerosPast(std::max(0, left.Scale() - right.Scale())).Narrow();
}

Decimal operator%(Decimal left, Decimal right)
{
    if (right.IsZero())
        return 0;
    const int scale = std::max(left.Scale(), right.Scale());
    // The remainder has the sign of the left side: -5.5 % 2 is -55 % 20 = -15, so -1.5.
    return WideDecimal{WideDecimal::Of(left, scale).Units % WideDecimal::Of(right, scale).Units, scale}.Narrow();
}

bool operator==(Decimal left, Decimal right)
{
    return std::is_eq(left <=> right);
}

std::weak_ordering operator<=>(Decimal left, Decimal right)
{
    const int scale = std::max(left.Scale(), right.Scale());
    return WideDecimal::Of(left, scale).Units.compare(WideDecimal::Of(right, scale).Units) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value)
{
    return stream << value.ToString().toStdString();
}

} // namespace corvana
