/*
 * Turns numbers into text in two steps: the value is rounded and written with a plain ".", then
 * the helpers put in the separators of the given culture. The float and double overloads go
 * through Decimal first, so they share one path with it. One process-wide culture serves as the
 * default, and callers may pass another for a single text.
 */
#include "base/NumberFormat.h"

#include <QLocale>

namespace corvana {

namespace {

// Built from the system locale on first use. The reference is mutable, so SetCurrent overwrites
// the same object that Current hands out.
Culture& CurrentCulture()
{
    static Culture culture = Culture::FromLocale(QLocale::system());
    return culture;
}

QString WithDecimalSeparator(QString number, const Culture& culture)
{
    return number.replace(u'.', culture.DecimalSeparator);
}

// Groups are inserted from the right, so positions further left stay valid: "-1234567.5" gets
// separators at 5 and then 2, giving "-1,234,567.5". The bound keeps "-123456" from becoming
// "-,123,456". The decimal separator must go in first, or a culture that groups with "." would
// have its group marks replaced too.
QString WithAllSeparators(const QString& number, const Culture& culture)
{
    const qsizetype firstDigit = number.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = number.contains(u'.') ? number.indexOf(u'.') : number.size();
    QString text = WithDecimalSeparator(number, culture);
    for (qsizetype position = wholeEnd - 3; position > firstDigit; position -= 3)
        text.insert(position, culture.GroupSeparator);
    return text;
}

} // namespace

const Culture& Culture::Invariant()
{
    static const Culture culture;
    return culture;
}

Culture Culture::FromLocale(const QLocale& locale)
{
    return {locale.groupSeparator(), locale.decimalPoint()};
}

const Culture& Culture::Current()
{
    return CurrentCulture();
}

void Culture::SetCurrent(const Culture& culture)
{
    CurrentCulture() = culture;
}

QString NumberFormat::Whole(const BigInt& value, const Culture& culture)
{
    return WithAllSeparators(value.ToString(), culture);
}

QString NumberFormat::Whole(Decimal value, const Culture& culture)
{
    return WithAllSeparators(value.Round().ToString(), culture);
}

QString NumberFormat::Grouped(Decimal value, int places, const Culture& culture)
{
    return WithAllSeparators(value.Round(places).Normalized().ToString(), culture);
}

QString NumberFormat::Trimmed(Decimal value, int places, const Culture& culture)
{
    return Plain(value.Round(places).Normalized(), culture);
}

QString NumberFormat::Fixed(Decimal value, int places, const Culture& culture)
{
    // Pads what rounding left short: with two places, 1.5 has scale 1 and gains one zero, while 2
    // has scale 0 and needs the point as well, giving "2.00".
    const Decimal rounded = value.Round(places);
    QString text = rounded.ToString();
    if (places > 0 && rounded.Scale() == 0)
        text += u'.';
    return WithDecimalSeparator(text + QString("0").repeated(places - rounded.Scale()), culture);
}

QString NumberFormat::Fixed(float value, int places, const Culture& culture)
{
    return Fixed(Decimal::FromFloat(value), places, culture);
}

QString NumberFormat::Fixed(double value, int places, const Culture& culture)
{
    return Fixed(Decimal::FromDouble(value), places, culture);
}

QString NumberFormat::Plain(float value, const Culture& culture)
{
    return Plain(Decimal::FromFloat(value), culture);
}

QString NumberFormat::Plain(double value, const Culture& culture)
{
    return Plain(Decimal::FromDouble(value), culture);
}

QString NumberFormat::Plain(Decimal value, const Culture& culture)
{
    return WithDecimalSeparator(value.ToString(), culture);
}

} // namespace corvana
