/*
 * Converts between C++ values and Json, choosing the treatment from the type at compile time.
 * ToJson and ReadJson call themselves for the contents of containers, optionals and pointers, and
 * hand other classes to their Fields function with a FieldWriter or FieldReader as the visitor.
 * The text functions at the end add parsing and writing around that. Failure travels back as
 * false, and FromJson turns it into an empty optional.
 */
#pragma once

#include "base/DateTime.h"
#include "base/Json.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// A record lists its JSON keys once, in order, and both reading and writing follow that list:
//
//     struct Nest {
//         int ID = 0;
//         DateTime hatchingTime;
//
//         static void Fields(auto& self, auto&& field)
//         {
//             field("ID", self.ID);
//             field("hatchingTime", self.hatchingTime);
//         }
//     };
//
// Reading ignores unknown keys and leaves a field alone when its key is missing. Null empties a text, list, map,
// optional or pointer and leaves a record or std::array as it is. Any other mismatch fails the whole read.

namespace corvana {

namespace record {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool IsFixedArray = false;
template <class T, std::size_t Size>
inline constexpr bool IsFixedArray<std::array<T, Size>> = true;

// Arithmetic types all match, but reading compiles only for those with a ReadScalar overload
// below: a short cannot bind to int&, for instance.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, QString> || std::same_as<T, Decimal> ||
    std::same_as<T, BigInt> || std::same_as<T, DateTime> || std::same_as<T, Json>;

bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int& value);
bool ReadScalar(const Json& json, long& value);
bool ReadScalar(const Json& json, long long& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, QString& value);
bool ReadScalar(const Json& json, Decimal& value);
bool ReadScalar(const Json& json, BigInt& value);
bool ReadScalar(const Json& json, DateTime& value);
bool ReadScalar(const Json& json, Json& value);

} // namespace record

// Declared before the helpers because they call back into it for nested values, and for a type
// such as int the lookup finds only what is declared by then.
template <class T>
Json ToJson(const T& value, DecimalStyle style = DecimalStyle::Plain);

/// Reads into an existing value, which may be partly changed when the read fails.
template <class T>
bool ReadJson(const Json& json, T& value);

namespace record {

// Passes the decimal style on to nested values. An empty optional or pointer is still written, as
// null under its key.
struct FieldWriter {
    DecimalStyle Style;
    Json Object = Json::Object();

    template <class T>
    void operator()(const char* key, const T& value)
    {
        Object.Set(QString::fromUtf8(key), ToJson(value, Style));
    }
};

// Keeps a reference to the Json, which must outlive the reader. One bad field does not stop the
// later ones from being read, but Succeeded never returns to true.
struct FieldReader {
    const Json& Object;
    bool Succeeded = true;

    template <class T>
    void operator()(const char* key, T& value)
    {
        if (const Json* member = Object.Find(key); member && !ReadJson(*member, value))
            Succeeded = false;
    }
};

// Replaces the old contents. When an item fails, the items before it stay in the list and the
// failed one is left out.
template <class T>
bool ReadItems(const Json& json, std::vector<T>& list)
{
    list.clear();
    for (const Json& item : json.Items()) {
        T value{};
        if (!ReadJson(item, value))
            return false;
        list.push_back(std::move(value));
    }
    return true;
}

// Reads only as many items as both sides have: [7, 8] into an array of three sets the first two
// and keeps the third, and surplus JSON items are ignored.
template <class T, std::size_t Size>
bool ReadItems(const Json& json, std::array<T, Size>& list)
{
    for (std::size_t index = 0; index < std::min(Size, json.Items().size()); ++index) {
        if (!ReadJson(json.Items()[index], list[index]))
            return false;
    }
    return true;
}

template <class T>
bool ReadMembers(const Json& json, std::map<QString, T>& map)
{
    map.clear();
    for (std::size_t index = 0; index < json.Keys().size(); ++index) {
        // Keys and items run in parallel by index. The subscript creates the entry before it is
        // read, so a failed item leaves its key in the map.
        if (!ReadJson(json.Items()[index], map[json.Keys()[index]]))
            return false;
    }
    return true;
}

template <class T>
bool ReadMembers(const Json& json, T& value)
{
    FieldReader reader{json};
    T::Fields(value, reader);
    return reader.Succeeded;
}

} // namespace record

// The order of the branches matters: Decimal and DateTime are scalars too, and the general scalar
// branch would drop the decimal style and the conversion of a date to text.
template <class T>
Json ToJson(const T& value, [[maybe_unused]] DecimalStyle style)
{
    if constexpr (std::same_as<T, Decimal>) {
        return Json(value, style);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString();
    } else if constexpr (record::Scalar<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (record::IsA<T, std::optional> || record::IsA<T, std::shared_ptr>) {
        return value ? ToJson(*value, style) : Json();
    } else if constexpr (record::IsA<T, std::vector> || record::IsFixedArray<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& item : value)
            array.Append(ToJson(item, style));
        return array;
    } else if constexpr (record::IsA<T, std::map>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value)
            object.Set(key, ToJson(item, style));
        return object;
    } else {
        record::FieldWriter writer{style};
        T::Fields(value, writer);
        // A member of a local variable is not moved implicitly on return, so without std::move the
        // whole object would be copied.
        return std::move(writer.Object);
    }
}

template <class T>
bool ReadJson(const Json& json, T& value)
{
    if constexpr (record::Scalar<T>) {
        return record::ReadScalar(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        const std::optional<int> number = json.AsInt();
        // The number is not checked against the enumerators, so a field can hold a value that has
        // no name.
        if (number)
            value = static_cast<T>(*number);
        return number.has_value();
    } else if constexpr (record::IsA<T, std::optional>) {
        // The old value is dropped first, so keys missing from the JSON leave the defaults of a
        // new value, not what the field held before.
        value.reset();
        return json.IsNull() || ReadJson(json, value.emplace());
    } else if constexpr (record::IsA<T, std::shared_ptr>) {
        // Makes a new object instead of changing the old one, so others who share the old pointer
        // see no change.
        value = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
        return !value || ReadJson(json, *value);
    } else if constexpr (record::IsA<T, std::vector> || record::IsFixedArray<T>) {
        return (json.IsArray() || json.IsNull()) && record::ReadItems(json, value);
    } else {
        // Null is let through here and finds no members: a map ends up empty, a record unchanged.
        return (json.IsObject() || json.IsNull()) && record::ReadMembers(json, value);
    }
}

template <class T>
QString ToJsonText(const T& value, DecimalStyle style = DecimalStyle::Plain)
{
    return ToJson(value, style).Write();
}

/// Gives nothing for null too: a document without a value holds no record.
template <class T>
std::optional<T> FromJson(const Json& json)
{
    T value{};
    // Null has to be refused here, since ReadJson would accept it for a record and yield one full
    // of defaults.
    if (json.IsNull() || !ReadJson(json, value))
        return std::nullopt;
    return value;
}

/// Takes a QString or UTF-8 bytes.
template <class T, class Text>
std::optional<T> FromJsonText(const Text& text)
{
    const std::optional<Json> json = Json::Parse(text);
    return json ? FromJson<T>(*json) : std::nullopt;
}

} // namespace corvana
