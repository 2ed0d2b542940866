#pragma once

#include "base/Record.h"

namespace corvana {

/// The same JSON, with the keys that name a field of T (or of a record within it) spelt as that field is.
template <class T>
Json Respelled(const Json& json)
{
    if constexpr (record::IsA<T, std::optional>) {
        return Respelled<typename T::value_type>(json);
    } else if constexpr (record::IsA<T, std::vector>) {
        Json array = Json::Array();
        for (const Json& item : json.Items())
            array.Append(Respelled<typename T::value_type>(item));
        return json.IsArray() ? array : json;
    } else if constexpr (record::Scalar<T> || std::is_enum_v<T>) {
        return json;
    } else {
        Json object = Json::Object();
        T sample{};
        T::Fields(sample, [&]<class Field>(const char* name, const Field&) {
            for (const QString& key : json.Keys()) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    object.Set(name, Respelled<Field>(json[key]));
            }
        });
        return json.IsObject() ? object : json;
    }
}

} // namespace corvana
