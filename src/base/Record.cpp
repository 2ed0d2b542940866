/*
 * Reads single JSON values into the basic field types. Each overload asks Json for its type as an
 * optional and lets Assign store it, so a mismatch returns false and leaves the field as it was.
 */
#include "base/Record.h"

namespace corvana::record {

namespace {

template <class Read, class Field>
bool Assign(const std::optional<Read>& read, Field& field)
{
    if (read)
        field = *read;
    return read.has_value();
}

} // namespace

bool ReadScalar(const Json& json, bool& value)
{
    return Assign(json.AsBool(), value);
}

bool ReadScalar(const Json& json, int& value)
{
    return Assign(json.AsInt(), value);
}

bool ReadScalar(const Json& json, long& value)
{
    return Assign(json.AsLong(), value);
}

bool ReadScalar(const Json& json, long long& value)
{
    return Assign(json.AsLong(), value);
}

bool ReadScalar(const Json& json, float& value)
{
    return Assign(json.AsFloat(), value);
}

bool ReadScalar(const Json& json, double& value)
{
    return Assign(json.AsDouble(), value);
}

bool ReadScalar(const Json& json, QString& value)
{
    // Null counts as a successful read and empties the text; another mismatch still fails.
    return Assign(json.IsNull() ? QString() : json.AsString(), value);
}

bool ReadScalar(const Json& json, Decimal& value)
{
    return Assign(json.AsDecimal(), value);
}

bool ReadScalar(const Json& json, BigInt& value)
{
    return Assign(json.AsBig(), value);
}

bool ReadScalar(const Json& json, DateTime& value)
{
    // A date is parsed from the text of the value, so text that is no date fails the read.
    return Assign(DateTime::Parse(json.ToString()), value);
}

bool ReadScalar(const Json& json, Json& value)
{
    value = json;
    return true;
}

} // namespace corvana::record
