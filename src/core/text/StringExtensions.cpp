/*
 * Fills placeholders in phrases and formats numbers for them. The PlaceholderValue constructors
 * turn each value into text first, so the filling itself handles nothing but strings. A single
 * value is a plain replacement, while two or three go through Fill.
 */
#include "core/text/StringExtensions.h"

#include "base/NumberFormat.h"

#include <stdexcept>

namespace corvana {

namespace {

/// Fills "{value1}", "{value2}" and so on in one pass, so that a player's name that reads "{value2}" stays a name.
QString Fill(const QString& text, std::initializer_list<QString> values)
{
    QString filled;
    filled.reserve(text.size());
    qsizetype position = 0;
    while (position < text.size()) {
        const QStringView rest = QStringView(text).sliced(position);
        const qsizetype before = position;
        int number = 1;
        for (const QString& value : values) {
            // The closing brace is part of the match, so "{value1}" is not found inside
            // "{value10}". A number beyond the given values matches nothing and stays in the text.
            const QString placeholder = QString("{value%1}").arg(number++);
            if (rest.startsWith(placeholder)) {
                filled += value;
                position += placeholder.size();
                break;
            }
        }
        // No placeholder starts here, so one character is copied. This also moves the position on,
        // without which the loop would not end.
        if (position == before)
            filled += text[position++];
    }
    return filled;
}

} // namespace

PlaceholderValue::PlaceholderValue(const QString& text) : Text(text) {}

PlaceholderValue::PlaceholderValue(const char* text) : Text(text) {}

PlaceholderValue::PlaceholderValue(const BigInt& number) : Text(number.ToString()) {}

PlaceholderValue::PlaceholderValue(Decimal number) : Text(NumberFormat::Plain(number)) {}

PlaceholderValue::PlaceholderValue(float number) : Text(NumberFormat::Plain(number)) {}

PlaceholderValue::PlaceholderValue(double number) : Text(NumberFormat::Plain(number)) {}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value)
{
    // The replacement does not search the inserted text again, so a value that itself reads
    // "{value}" is kept as it is.
    return text.replace("{value}", value.Text);
}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2)
{
    return Fill(text, {value1.Text, value2.Text});
}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2,
                                       const PlaceholderValue& value3)
{
    return Fill(text, {value1.Text, value2.Text, value3.Text});
}

QString StringExtensions::ReplaceElement(QString text, const QString& element)
{
    return text.replace("{element}", element);
}

QString StringExtensions::AddCharsToEnd(const QString& text, QChar character, int count)
{
    // A count of 0 or less adds nothing.
    return text + QString(character).repeated(count);
}

QString StringExtensions::NumberFormat(const BigInt& number)
{
    // Before "::" the language looks only for a type or namespace, so this method's own name does
    // not get in the way.
    return NumberFormat::Whole(number);
}

QString StringExtensions::NumberFormat(Decimal number)
{
    return NumberFormat::Whole(number);
}

QString StringExtensions::NumberFormat(const QString& digits)
{
    const std::optional<BigInt> number = BigInt::Parse(digits);
    if (!number)
        throw std::invalid_argument("Not a whole number: " + digits.toStdString());
    return NumberFormat(*number);
}

QString StringExtensions::IntSuffix(int number)
{
    // 11 to 13 are the exception to the last-digit rule, in every hundred: 111 gives "th", while
    // 21 and 121 give "st".
    if (number % 100 >= 11 && number % 100 <= 13)
        return "th";
    switch (number % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace corvana
