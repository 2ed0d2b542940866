/*
 * Works out the next target hour from the current UTC time.
 */
#include "core/time/NearestHourCalculator.h"

#include "platform/Clock.h"

namespace corvana {

DateTime NearestHourCalculator::GetNearestTargetHour(bool forNextWeek) const
{
    const DateTime now = Clock::UtcNow();
    // With hour 12, a call at 09:00 gives today's noon and one at 15:00 tomorrow's; exactly at
    // noon it gives that same moment.
    DateTime target = now.Date().AddHours(targetHour);
    if (now > target)
        target = target.AddDays(1);
    return forNextWeek ? target.AddDays(7) : target;
}

double NearestHourCalculator::GetSecondsUntilNearestTargetHour(bool forNextWeek) const
{
    return (GetNearestTargetHour(forNextWeek) - Clock::UtcNow()).TotalSeconds();
}

} // namespace corvana
