#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <utility>

namespace corvana {

class BigInt;
struct Culture;

/// A base-ten number: a sign, a 96-bit coefficient and 0 to 28 places.
///
/// The places belong to the value's text (293 - 10 * 1.5 reads "278.0") but never to a comparison. A result that does
/// not fit is rounded to nearest, ties to even; overflow and division by zero saturate. Use std::min and std::max.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;

    template <std::integral Integer>
    constexpr Decimal(Integer value) : low_(static_cast<std::uint64_t>(value))
    {
        if constexpr (std::is_signed_v<Integer>) {
            negative_ = value < 0;
            if (negative_)
                low_ = 0 - low_;
        }
    }

    /// Binary fractions come in through FromFloat or FromDouble, and constants as 1.5_m.
    template <std::floating_point Real>
    Decimal(Real) = delete;

    /// `units` with `scale` (0 to 28) places: Scaled(150, 2) is 1.50.
    static constexpr Decimal Scaled(long long units, int scale)
    {
        Decimal value(units);
        value.scale_ = static_cast<std::uint8_t>(scale);
        return value;
    }

    static constexpr Decimal MaxValue()
    {
        Decimal value(UINT64_MAX);
        value.high_ = UINT32_MAX;
        return value;
    }

    static constexpr Decimal MinValue() { return -MaxValue(); }

    /// Keeps 7 significant digits and no trailing zeros.
    static Decimal FromFloat(float value);
    /// Keeps 15 significant digits and no trailing zeros.
    static Decimal FromDouble(double value);
    /// Clamps to the range of a decimal.
    static Decimal FromBig(const BigInt& value);

    /// Reads "1,520.50" with blanks around it and a leading or trailing sign; the places are kept.
    static std::optional<Decimal> Parse(const QString& text);
    /// The same with the separators of a culture.
    static std::optional<Decimal> Parse(const QString& text, const Culture& culture);
    /// Reads a number as JSON writes it, exponent included.
    static std::optional<Decimal> ParseScientific(const QString& text);

    constexpr int Scale() const { return scale_; }
    constexpr bool IsZero() const { return low_ == 0 && high_ == 0; }
    bool IsWhole() const;

    constexpr Decimal Abs() const { return negative_ ? -*this : *this; }
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    /// Rounds to at most `places`, halves away from zero.
    Decimal Round(int places = 0) const;
    /// The same value without trailing zeros after the point.
    Decimal Normalized() const;

    /// The conversions to integers truncate toward zero and clamp.
    int ToInt() const;
    long long ToLong() const;
    BigInt ToBig() const;
    double ToDouble() const;
    /// Every digit of the scale, "." as the point, no grouping.
    QString ToString() const;

    constexpr Decimal operator-() const
    {
        Decimal value = *this;
        value.negative_ = !negative_ && !IsZero();
        return value;
    }

    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    friend Decimal operator/(Decimal left, Decimal right);
    friend Decimal operator%(Decimal left, Decimal right);
    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);
    friend std::ostream& operator<<(std::ostream& stream, const Decimal& value);

    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    Decimal& operator++() { return *this += 1; }
    Decimal& operator--() { return *this -= 1; }
    Decimal operator++(int) { return std::exchange(*this, *this + 1); }
    Decimal operator--(int) { return std::exchange(*this, *this - 1); }

private:
    friend struct WideDecimal;

    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

/// An exact constant of up to 18 digits, with its places: 1.5_m, 0.250_m, 1'000_m.
consteval Decimal operator""_m(const char* digits)
{
    long long units = 0;
    int scale = 0;
    for (bool afterPoint = false; *digits; ++digits) {
        if (*digits == '.') {
            afterPoint = true;
        } else if (*digits >= '0' && *digits <= '9') {
            units = units * 10 + (*digits - '0');
            scale += afterPoint ? 1 : 0;
        } else if (*digits != '\'') {
            __builtin_trap();
        }
    }
    return Decimal::Scaled(units, scale);
}

} // namespace corvana
