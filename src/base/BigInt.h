#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <iosfwd>
#include <memory>
#include <optional>

namespace corvana {

/// A signed whole number of any length, cheap to copy. Division truncates toward zero and gives 0 for a zero divisor.
class BigInt {
public:
    BigInt() = default;

    template <std::integral Integer>
    BigInt(Integer value)
        : BigInt(std::is_signed_v<Integer> ? FromSigned(static_cast<long long>(value))
                                           : FromUnsigned(static_cast<unsigned long long>(value)))
    {
    }

    /// Fractions come in through FromDouble or Decimal::ToBig.
    template <std::floating_point Real>
    BigInt(Real) = delete;

    /// Truncates; infinity and NaN give 0.
    static BigInt FromDouble(double value);
    /// Reads digits with an optional leading sign and blanks around them.
    static std::optional<BigInt> Parse(const QString& text);
    static BigInt Pow(const BigInt& base, int exponent);

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

    /// The conversions to integers clamp.
    int ToInt() const;
    long long ToLong() const;
    double ToDouble() const;
    /// Plain digits, no grouping.
    QString ToString() const;

    BigInt operator-() const { return BigInt() - *this; }

    friend BigInt operator+(const BigInt& left, const BigInt& right);
    friend BigInt operator-(const BigInt& left, const BigInt& right);
    friend BigInt operator*(const BigInt& left, const BigInt& right);
    friend BigInt operator/(const BigInt& left, const BigInt& right);
    friend BigInt operator%(const BigInt& left, const BigInt& right);
    friend bool operator==(const BigInt& left, const BigInt& right);
    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);
    friend std::ostream& operator<<(std::ostream& stream, const BigInt& value);

    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator++() { return *this += 1; }
    BigInt& operator--() { return *this -= 1; }

private:
    struct Digits;

    static BigInt FromSigned(long long value);
    static BigInt FromUnsigned(unsigned long long value);

    /// Never changed once made, so copies share it. Null is zero.
    std::shared_ptr<const Digits> digits_;
};

} // namespace corvana
