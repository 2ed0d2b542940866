#include "core/text/StringExtensions.h"

#include "base/NumberFormat.h"

#include <stdexcept>

namespace corvana {

PlaceholderValue::PlaceholderValue(const QString& text) : Text(text) {}

PlaceholderValue::PlaceholderValue(const char* text) : Text(text) {}

PlaceholderValue::PlaceholderValue(const BigInt& number) : Text(number.ToString()) {}

PlaceholderValue::PlaceholderValue(Decimal number) : Text(NumberFormat::Plain(number)) {}

PlaceholderValue::PlaceholderValue(float number) : Text(NumberFormat::Plain(number)) {}

PlaceholderValue::PlaceholderValue(double number) : Text(NumberFormat::Plain(number)) {}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value)
{
    return text.replace("{value}", value.Text);
}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2)
{
    return text.replace("{value1}", value1.Text).replace("{value2}", value2.Text);
}

QString StringExtensions::ReplaceValue(QString text, const PlaceholderValue& value1, const PlaceholderValue& value2,
                                       const PlaceholderValue& value3)
{
    return ReplaceValue(std::move(text), value1, value2).replace("{value3}", value3.Text);
}

QString StringExtensions::ReplaceElement(QString text, const QString& element)
{
    return text.replace("{element}", element);
}

QString StringExtensions::AddCharsToEnd(const QString& text, QChar character, int count)
{
    return text + QString(character).repeated(count);
}

QString StringExtensions::NumberFormat(const BigInt& number)
{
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
