/*
 * Writes countdowns in several styles, all from a TimeSpan that TimeLeft keeps from going below
 * zero. The styles share HoursAndMinutes, whose trailing space separates the next unit and is
 * trimmed where nothing follows.
 */
#include "core/text/Timer.h"

#include "platform/Clock.h"

namespace corvana {

namespace {

TimeSpan TimeLeft(long long seconds)
{
    return TimeSpan::FromSeconds(static_cast<double>(std::max(seconds, 0LL)));
}

/// "1H 01M ", "01M " or nothing.
QString HoursAndMinutes(TimeSpan time)
{
    if (time.Hours() > 0)
        return QString::asprintf("%dH %02dM ", time.Hours(), time.Minutes());
    return time.Minutes() > 0 ? QString::asprintf("%02dM ", time.Minutes()) : QString();
}

} // namespace

QString Timer::FormatTime(long long seconds)
{
    const TimeSpan time = TimeLeft(seconds);
    if (time.Days() > 0 && time.Hours() > 0)
        return QString::asprintf("%dD %dH", time.Days(), time.Hours());
    if (time.Days() > 0)
        return QString::asprintf("%dD", time.Days());
    // From one hour up the seconds are dropped, so 3605 gives "1H 00M". Below that the long form
    // has two units at most, so 61 gives "01M 01S".
    return time.Hours() > 0 ? HoursAndMinutes(time).trimmed() : FormatTimeLong(seconds);
}

QString Timer::FormatUntil(DateTime end)
{
    return FormatTime((end - Clock::UtcNow()).WholeSeconds());
}

QString Timer::FormatTimeLong(long long seconds)
{
    const TimeSpan time = TimeLeft(seconds);
    // From one day up the seconds are left out: 86400 gives "1D", 90000 gives "1D 1H 00M".
    if (time.Days() > 0)
        return (QString::asprintf("%dD ", time.Days()) + HoursAndMinutes(time)).trimmed();
    return HoursAndMinutes(time) + QString::asprintf("%02dS", time.Seconds());
}

QString Timer::FormatTimeShort(long long seconds)
{
    const TimeSpan time = TimeLeft(seconds);
    // Days are folded into the hours, so 90061 seconds read "25:01:01".
    const int hours = time.Days() * 24 + time.Hours();
    const QString withinHour = QString::asprintf("%02d:%02d", time.Minutes(), time.Seconds());
    return hours > 0 ? QString::number(hours) + ":" + withinHour : withinHour;
}

} // namespace corvana
