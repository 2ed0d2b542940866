#pragma once

#include "base/DateTime.h"

#include <QString>

namespace corvana {

/// Writes countdowns. A time that has run out reads as zero.
class Timer {
public:
    /// The two largest units: "1D 1H", "1H 01M", "01M 01S", "59S".
    static QString FormatTime(long long seconds);
    /// The same for the time from now to `end`.
    static QString FormatUntil(DateTime end);
    /// Up to three units: "1D 1H 01M", "1H 01M 01S".
    static QString FormatTimeLong(long long seconds);
    /// Like a stopwatch: "1:01:01", "00:59".
    static QString FormatTimeShort(long long seconds);

    static DateTime UnixTimeStampToDateTime(long long seconds) { return DateTime::FromUnixSeconds(seconds); }
};

} // namespace corvana
