#pragma once

#include <QString>

namespace corvana {

/// The id token of the authentication stand-in, as the local server expects it. Anyone can make one: it proves nothing.
inline QString StandInIdToken(const QString& platformUserId)
{
    return "stand-in." + platformUserId;
}

} // namespace corvana
