#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

#include <concepts>

namespace corvana {

/// What fills a placeholder: a text, or a number in its plain form without grouping.
struct PlaceholderValue {
    PlaceholderValue(const QString& text);
    PlaceholderValue(const char* text);
    PlaceholderValue(const BigInt& number);
    PlaceholderValue(Decimal number);
    PlaceholderValue(float number);
    PlaceholderValue(double number);
    PlaceholderValue(std::integral auto number) : Text(QString::number(number)) {}

    QString Text;
};

/// Fills the placeholders of phrases and writes numbers for them. A missing phrase counts as an empty one.
class StringExtensions {
public:
    /// Replaces every "{value}".
    static QString ReplaceValue(QString text, const PlaceholderValue& value);
    /// Replaces "{value1}", then "{value2}", then "{value3}".
    static QString ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2);
    static QString ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2,
                                const PlaceholderValue& value3);
    /// Replaces every "{element}".
    static QString ReplaceElement(QString text, const QString& element);
    static QString AddCharsToEnd(const QString& text, QChar character, int count);

    /// The whole number with group separators.
    static QString NumberFormat(const BigInt& number);
    static QString NumberFormat(Decimal number);
    static QString NumberFormat(std::integral auto number) { return NumberFormat(Decimal(number)); }
    /// Throws std::invalid_argument when the text is no whole number.
    static QString NumberFormat(const QString& digits);

    /// "st", "nd", "rd" or "th".
    static QString IntSuffix(int number);
};

} // namespace corvana
