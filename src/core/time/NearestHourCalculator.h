#pragma once

#include "base/DateTime.h"

namespace corvana {

/// Finds the next time that the UTC clock strikes a given hour.
class NearestHourCalculator {
public:
    explicit constexpr NearestHourCalculator(int hour) : targetHour(hour) {}

    DateTime GetNearestTargetHour(bool forNextWeek) const;
    double GetSecondsUntilNearestTargetHour(bool forNextWeek) const;

private:
    int targetHour;
};

/// The day turns at noon UTC for every player.
inline constexpr NearestHourCalculator ResetHour{12};

} // namespace corvana
