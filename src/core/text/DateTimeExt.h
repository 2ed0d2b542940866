#pragma once

#include <QString>

namespace corvana {

/// Writes and measures lengths of time.
class DateTimeExt {
public:
    /// At most two units, the second left out when it is 0: "1d1h", "1h", "1m1s", "0s".
    static QString Convert(long long seconds);
    /// The seconds from a local date and time until now; 0 for a text that is no date.
    static long long Offline(const QString& dateTime);
};

} // namespace corvana
