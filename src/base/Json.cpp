/*
 * Builds, converts and edits JSON values held as text. A scalar lives in text_ and is converted
 * anew on each request, so a number keeps its digits until someone asks for a type. Arrays and
 * objects share items_, and an object's keys_ run parallel to it, which every change must
 * preserve. The To conversions wrap the As conversions with a fallback, and the integer ones among
 * these lead through AsLong to AsBig and, for texts with a point or exponent, to Decimal.
 */
#include "base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace corvana {

namespace {

constexpr int CompactDecimalPlaces = 7;

// One lasting null, so that the lookups can return a reference for a missing member and be
// chained.
const Json& NullJson()
{
    static const Json null;
    return null;
}

QString WithAPoint(const QString& number)
{
    return number.contains(u'.') || number.contains(u'e') ? number : number + ".0";
}

/// The shortest text that reads back as the same value of that width.
template <std::floating_point Real>
QString ShortestText(Real value)
{
    // JSON has no text for infinity or NaN, and a save must stay readable.
    if (!std::isfinite(value))
        value = 0;
    // Outside this range fixed notation would grow long: 1e14 is written 100000000000000.0, but
    // 1e15 as 1e+15. Zero is fixed as well.
    const bool moderate = std::abs(value) >= Real(1e-5) && std::abs(value) < Real(1e15);
    const auto format = moderate || value == 0 ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 48> text{};
    std::to_chars(text.data(), &text.back(), value, format);
    return WithAPoint(QString::fromLatin1(text.data()));
}

template <std::floating_point Real>
std::optional<Real> ParseReal(const QString& text)
{
    const std::string digits = text.toStdString();
    const char* const last = digits.data() + digits.size();
    Real value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The whole text must be used up, so "12px" fails. from_chars also reads "inf" and "nan",
    // which the last test refuses.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString DecimalText(Decimal value, DecimalStyle style)
{
    if (style == DecimalStyle::Plain)
        return WithAPoint(value.ToString());
    if (value.IsWhole())
        return value.Truncate().ToString();
    // Rounding can leave a whole number here, and the point is then put back: 1.99999999 becomes 2
    // and is written 2.0.
    return WithAPoint(value.Round(CompactDecimalPlaces).Normalized().ToString());
}

} // namespace

Json::Json(Type type, QString text) : type_(type), text_(std::move(text)) {}

Json::Json(const char* text) : Json(QString::fromUtf8(text)) {}

// An empty QString that is not null stays a string, "".
Json::Json(const QString& text) : Json(text.isNull() ? Type::Null : Type::String, text) {}

Json::Json(float value) : Json(Type::Number, ShortestText(value)) {}

Json::Json(double value) : Json(Type::Number, ShortestText(value)) {}

Json::Json(const BigInt& value) : Json(Type::Number, value.ToString()) {}

Json::Json(Decimal value, DecimalStyle style) : Json(Type::Number, DecimalText(value, style)) {}

Json Json::Array(std::vector<Json> items)
{
    Json array(Type::Array, {});
    array.items_ = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<std::pair<QString, Json>> members)
{
    Json object(Type::Object, {});
    // Set replaces, so of two equal keys the later value counts, in the place of the first.
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

int Json::ToInt(int fallback) const
{
    return AsInt().value_or(fallback);
}

long long Json::ToLong(long long fallback) const
{
    return AsLong().value_or(fallback);
}

double Json::ToDouble(double fallback) const
{
    return AsDouble().value_or(fallback);
}

BigInt Json::ToBig(const BigInt& fallback) const
{
    return AsBig().value_or(fallback);
}

QString Json::ToString(const QString& fallback) const
{
    return AsString().value_or(fallback);
}

// Goes by the text and not the type, so the string "True" is a flag too. Numbers are true unless
// zero; 0.5 is not whole and gives nothing.
std::optional<bool> Json::AsBool() const
{
    if (text_.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text_.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<long long> number = AsLong();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> Json::AsInt() const
{
    const std::optional<long long> number = AsLong();
    // A number out of range gives nothing rather than a clamped value.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<long long> Json::AsLong() const
{
    bool plain = false;
    if (const long long number = text_.toLongLong(&plain); plain)
        return number;
    const std::optional<BigInt> number = AsBig();
    // The comparison fails if ToLong could not represent the number, so the caller gets nothing
    // instead of a wrong value.
    return number && *number == number->ToLong() ? std::optional(number->ToLong()) : std::nullopt;
}

std::optional<float> Json::AsFloat() const
{
    return ParseReal<float>(text_);
}

std::optional<double> Json::AsDouble() const
{
    return ParseReal<double>(text_);
}

std::optional<Decimal> Json::AsDecimal() const
{
    return Decimal::ParseScientific(text_);
}

std::optional<BigInt> Json::AsBig() const
{
    // Tried first, since integers of any length must not pass through a decimal's 96 bits.
    if (std::optional<BigInt> number = BigInt::Parse(text_))
        return number;
    // 5.0 and 1e3 are whole numbers too, unless they were too large for a decimal to tell.
    const std::optional<Decimal> number = AsDecimal();
    // 1e3 arrives as 1000 and passes, 2.5 is not whole, and 1e40 has saturated and is refused.
    if (!number || !number->IsWhole() || number->Abs() == Decimal::MaxValue())
        return std::nullopt;
    return number->ToBig();
}

std::optional<QString> Json::AsString() const
{
    return IsString() || IsNumber() || IsBool() ? std::optional(text_) : std::nullopt;
}

// The pointer leads into items_ and is good only until the value is next changed. Arrays have no
// keys, so nothing is found in them.
const Json* Json::Find(QAnyStringView key) const
{
    // Of two members with the same key in a document, the later one counts.
    for (std::size_t index = keys_.size(); index-- > 0;) {
        if (QAnyStringView(keys_[index]) == key)
            return &items_[index];
    }
    return nullptr;
}

const Json& Json::operator[](QAnyStringView key) const
{
    const Json* member = Find(key);
    return member ? *member : NullJson();
}

const Json& Json::operator[](int index) const
{
    // Members of an object cannot be reached by position here; they give null like an index out of
    // range.
    return IsArray() && index >= 0 && index < Size() ? items_[index] : NullJson();
}

Json& Json::Set(const QString& key, Json value)
{
    if (!IsObject())
        *this = Object();
    if (const Json* member = Find(key)) {
        // Find gives a const pointer, so its distance from the start serves as the index. The key
        // keeps its place in the order.
        items_[member - items_.data()] = std::move(value);
    } else {
        keys_.push_back(key);
        items_.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Append(Json item)
{
    if (!IsArray())
        *this = Array();
    items_.push_back(std::move(item));
    return *this;
}

void Json::Remove(QAnyStringView key)
{
    // Repeats because a parsed document can hold the same key more than once. Both vectors lose
    // the same index.
    while (const Json* member = Find(key)) {
        const std::ptrdiff_t index = member - items_.data();
        keys_.erase(keys_.begin() + index);
        items_.erase(items_.begin() + index);
    }
}

// Spelt out, since clang crashes on the defaulted form of a comparison that recurses through a vector.
bool Json::operator==(const Json& other) const
{
    // Compares text and order, so 1 and 1.0 differ, as do objects with the same members in another
    // order.
    return type_ == other.type_ && text_ == other.text_ && keys_ == other.keys_ && items_ == other.items_;
}

std::ostream& operator<<(std::ostream& stream, const Json& json)
{
    return stream << json.Write().toStdString();
}

} // namespace corvana
