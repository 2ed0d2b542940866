#pragma once

#include "persistence/requests/GameServer.h"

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
    } else if constexpr (record::Scalar<T>) {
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

/// ReadReply for the replies whose keys count in any case.
template <class T>
std::optional<T> ReadReplyInAnyCase(const QString& text, QString& error)
{
    const std::optional<Json> json = ReadReply<Json>(text, error);
    return json ? ReadReply<T>(Respelled<T>(*json).Write(), error) : std::nullopt;
}

} // namespace corvana
