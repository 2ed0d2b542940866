#pragma once

#include <QString>

#include <cstdint>

class QDateTime;

namespace corvana {

/// Writes the dates of chats and letters in the manner of the device's region.
class ChatDateFormat {
public:
    /// "pl-PL" for "PL"; "en-US" for a country that is not known.
    static QString GetCultureCode(const QString& countryCode);
    /// The pattern for the player's region.
    static QString Format();

    /// The moment in local time.
    static QString Text(const QDateTime& time);
    static QString Text(std::int64_t unixSeconds);
};

} // namespace corvana
