#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <utility>
#include <vector>

namespace corvana {

/// How a decimal is written into JSON.
enum class DecimalStyle {
    /// As in requests: its own places, and at least one. 5 is 5.0 and 2.50 is 2.50.
    Plain,
    /// As in the save: a whole value without a point, any other with 1 to 7 places. 5.00 is 5 and 2.50 is 2.5.
    Compact,
};

/// A JSON value that keeps the order of keys and the exact text of numbers.
///
///     Json reply = Json::Object({{"status", "success"}, {"data", Json::Array({1, 2})}});
///     int level = reply["data"]["level"].ToInt();
///
/// Looking up never fails: what is missing is null, and what cannot be converted gives the fallback.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(const char* text);
    /// A null QString gives null.
    Json(const QString& text);
    Json(float value);
    Json(double value);
    Json(const BigInt& value);
    Json(Decimal value, DecimalStyle style = DecimalStyle::Plain);

    template <std::integral Integer>
    Json(Integer value)
    {
        if constexpr (std::same_as<Integer, bool>)
            *this = Json(Type::Bool, value ? QStringLiteral("true") : QStringLiteral("false"));
        else
            *this = Json(Type::Number, QString::number(value));
    }

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<std::pair<QString, Json>> members = {});

    /// Gives nothing for a malformed or too deep document, and then says why in `error`.
    static std::optional<Json> Parse(const QByteArray& utf8, QString* error = nullptr);
    static std::optional<Json> Parse(const QString& text, QString* error = nullptr);
    static std::optional<Json> Parse(const char* utf8, QString* error = nullptr);

    /// The compact text, without blanks.
    QString Write() const;
    QByteArray WriteUtf8() const { return Write().toUtf8(); }
    QString WriteIndented() const;

    Type Kind() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    /// A number in quotes counts as a number, and a number or flag gives its text.
    int ToInt(int fallback = 0) const;
    long long ToLong(long long fallback = 0) const;
    double ToDouble(double fallback = 0) const;
    BigInt ToBig(const BigInt& fallback = {}) const;
    QString ToString(const QString& fallback = {}) const;

    /// The same conversions for callers that must know of a failure.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<long long> AsLong() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<Decimal> AsDecimal() const;
    std::optional<BigInt> AsBig() const;
    std::optional<QString> AsString() const;

    /// The items of an array, or the values of an object in the order of Keys.
    const std::vector<Json>& Items() const { return items_; }
    const std::vector<QString>& Keys() const { return keys_; }
    int Size() const { return static_cast<int>(items_.size()); }

    const Json* Find(QAnyStringView key) const;
    bool Contains(QAnyStringView key) const { return Find(key) != nullptr; }
    const Json& operator[](QAnyStringView key) const;
    const Json& operator[](int index) const;

    /// Adds or replaces a member; anything but an object becomes an empty object first.
    Json& Set(const QString& key, Json value);
    /// Adds an item; anything but an array becomes an empty array first.
    Json& Append(Json item);
    void Remove(QAnyStringView key);

    /// Equal values write the same text.
    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Json& json);

private:
    friend class JsonBuilder;
    friend class JsonWriter;

    Json(Type type, QString text);

    Type type_ = Type::Null;
    QString text_;
    std::vector<QString> keys_;
    std::vector<Json> items_;
};

} // namespace corvana
