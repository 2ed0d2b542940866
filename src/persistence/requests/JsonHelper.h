#pragma once

#include "base/Record.h"

namespace corvana::JsonHelper {

/// Reads a text that is a bare JSON array; gives nothing when it is none.
template <class T>
std::optional<std::vector<T>> FromJson(const QString& json)
{
    return FromJsonText<std::vector<T>>(json);
}

} // namespace corvana::JsonHelper
