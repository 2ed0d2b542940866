#pragma once

#include <QString>

#include <algorithm>

namespace corvana {

/// An account id is 16 characters of A-Z and 0-9. Anything else must never name a file or a row.
inline bool IsAccountId(const QString& text)
{
    const auto allowed = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); };
    return text.size() == 16 && std::all_of(text.begin(), text.end(), allowed);
}

} // namespace corvana
