#pragma once

#include "core/text/StringExtensions.h"

#include <QString>

namespace corvana {

/// Finds the phrase of a key such as "MessageBox.Error" in the current language.
class Language {
public:
    /// A null text when the key is empty or has no phrase.
    static QString Load(const QString& key);
    /// For keys that may well have no phrase: their absence is not reported.
    static QString Load(const QString& key, const QString& fallback);

    /// The phrase with its "{value}", or its "{value1}" to "{value3}", filled in.
    static QString Format(const QString& key, const auto&... values)
    {
        return StringExtensions::ReplaceValue(Load(key), values...);
    }
};

} // namespace corvana
