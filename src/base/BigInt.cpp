/*
 * Does the arithmetic, comparison and conversion of BigInt on top of Boost's cpp_int. Operators
 * read their operands through Digits::Of and pack the result with Digits::Wrap into a new shared,
 * unchanging number. Zero is kept as a null pointer, and these two functions are where that rule
 * is applied.
 */
#include "base/BigInt.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>

namespace corvana {

// With expression templates off, Boost's operators return a plain Number, so results go straight
// into Wrap and both arms of the conditional in Parse have the same type.
struct BigInt::Digits {
    using Number =
        boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

    Number Value;

    // The reference points into the value's shared digits, or to one common zero, so it must not
    // outlive the value.
    static const Number& Of(const BigInt& value)
    {
        static const Number zero;
        return value.digits_ ? value.digits_->Value : zero;
    }

    static BigInt Wrap(Number number)
    {
        BigInt value;
        // Leaves zero as null, so a result such as 5 - 5 allocates no Digits.
        if (!number.is_zero())
            value.digits_ = std::make_shared<Digits>(std::move(number));
        return value;
    }
};

BigInt BigInt::FromSigned(long long value)
{
    return Digits::Wrap(value);
}

BigInt BigInt::FromUnsigned(unsigned long long value)
{
    return Digits::Wrap(value);
}

BigInt BigInt::FromDouble(double value)
{
    // Infinity and NaN have no integer value, so they are caught before Boost sees them. -2.7
    // becomes -2.
    return std::isfinite(value) ? Digits::Wrap(Digits::Number(std::trunc(value))) : BigInt();
}

std::optional<BigInt> BigInt::Parse(const QString& text)
{
    QStringView digits = QStringView(text).trimmed();
    const bool negative = digits.startsWith(u'-');
    // Drops one sign only: "+-5" then fails the digit check, and a lone "-" fails as empty.
    if (negative || digits.startsWith(u'+'))
        digits = digits.mid(1);
    // Compares with '0' to '9' because QChar::isDigit would also accept digits of other scripts,
    // which toLatin1 cannot keep.
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar digit) { return digit >= u'0' && digit <= u'9'; }))
        return std::nullopt;

    // Boost reads a leading zero as the mark of an octal number.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits = digits.mid(1);
    // "-007" arrives here as "7" and leaves as -7; "000" keeps its last zero.
    const Digits::Number magnitude(digits.toLatin1().constData());
    return Digits::Wrap(negative ? -magnitude : magnitude);
}

BigInt BigInt::Pow(const BigInt& base, int exponent)
{
    // A negative exponent gives 0 whatever the base, and the check makes the cast to unsigned
    // lossless.
    return exponent < 0 ? BigInt() : Digits::Wrap(pow(Digits::Of(base), static_cast<unsigned>(exponent)));
}

int BigInt::Sign() const
{
    return Digits::Of(*this).sign();
}

int BigInt::ToInt() const
{
    // Clamps twice, first to long long and then to int: 3'000'000'000 gives 2'147'483'647.
    return static_cast<int>(std::clamp<long long>(ToLong(), INT_MIN, INT_MAX));
}

long long BigInt::ToLong() const
{
    const Digits::Number& value = Digits::Of(*this);
    if (value > LLONG_MAX)
        return LLONG_MAX;
    // LLONG_MIN itself takes the clamped branch, so the cast meets only values whose magnitude
    // fits a long long.
    return value <= LLONG_MIN ? LLONG_MIN : static_cast<long long>(value);
}

double BigInt::ToDouble() const
{
    return static_cast<double>(Digits::Of(*this));
}

QString BigInt::ToString() const
{
    return QString::fromStdString(Digits::Of(*this).str());
}

BigInt operator+(const BigInt& left, const BigInt& right)
{
    return BigInt::Digits::Wrap(BigInt::Digits::Of(left) + BigInt::Digits::Of(right));
}

BigInt operator-(const BigInt& left, const BigInt& right)
{
    return BigInt::Digits::Wrap(BigInt::Digits::Of(left) - BigInt::Digits::Of(right));
}

BigInt operator*(const BigInt& left, const BigInt& right)
{
    return BigInt::Digits::Wrap(BigInt::Digits::Of(left) * BigInt::Digits::Of(right));
}

BigInt operator/(const BigInt& left, const BigInt& right)
{
    // Boost throws on a zero divisor, so it is tested first. -7 / 2 gives -3.
    return right.IsZero() ? BigInt() : BigInt::Digits::Wrap(BigInt::Digits::Of(left) / BigInt::Digits::Of(right));
}

BigInt operator%(const BigInt& left, const BigInt& right)
{
    // The remainder takes the sign of the left operand: -7 % 2 gives -1. A zero divisor gives 0.
    return right.IsZero() ? BigInt() : BigInt::Digits::Wrap(BigInt::Digits::Of(left) % BigInt::Digits::Of(right));
}

bool operator==(const BigInt& left, const BigInt& right)
{
    return BigInt::Digits::Of(left) == BigInt::Digits::Of(right);
}

std::strong_ordering operator<=>(const BigInt& left, const BigInt& right)
{
    // Boost's compare returns an int of which only the sign counts; comparing it with 0 turns it
    // into an ordering.
    return BigInt::Digits::Of(left).compare(BigInt::Digits::Of(right)) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value)
{
    return stream << BigInt::Digits::Of(value);
}

} // namespace corvana
