/*
 * Keeps the energy count and its clock in step: Spend starts the clock when energy leaves full,
 * and Regenerate turns elapsed periods of 900 seconds into points.
 */
#include "events/weaponry/WAEnergy.h"

namespace corvana::WAEnergy {

void Spend(WAData& event, int amount, DateTime now)
{
    const bool wasFull = event.Energy >= MAX_WA_ENERGY;
    event.Energy = std::max(0, event.Energy - amount);
    // Below full a period is already running, and restarting it would throw away the time waited
    // so far.
    if (wasFull && event.Energy < MAX_WA_ENERGY)
        event.EnergyReset = now;
}

void Regenerate(WAData& event, DateTime now)
{
    if (event.Energy >= MAX_WA_ENERGY)
        return;
    // A reset time ahead of now could make periods negative and take energy away.
    event.EnergyReset = std::min(event.EnergyReset, now);
    // With Energy 40 and 2000 seconds passed, periods is 2: Energy becomes 42 and the reset moves
    // on by 1800 seconds, leaving 200.
    const qint64 periods = (now - event.EnergyReset).WholeSeconds() / TIME_TO_NEW_WA_ENERGY;
    event.Energy = static_cast<int>(std::min<qint64>(event.Energy + periods, MAX_WA_ENERGY));
    // Not to now: the part of a period that has passed counts towards the next point.
    event.EnergyReset += TimeSpan::FromTicks(periods * TIME_TO_NEW_WA_ENERGY * TimeSpan::TicksPerSecond);
}

qint64 SecondsToNextPoint(const WAData& event, DateTime now)
{
    return std::max<qint64>(0, TIME_TO_NEW_WA_ENERGY - (now - event.EnergyReset).WholeSeconds());
}

} // namespace corvana::WAEnergy
