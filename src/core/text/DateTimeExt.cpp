/*
 * Writes a length of time in at most two units, and measures the seconds since a local date.
 */
#include "core/text/DateTimeExt.h"

#include "base/DateTime.h"
#include "platform/Clock.h"

#include <cmath>

namespace corvana {

namespace {

QString TwoUnits(int larger, QChar largerUnit, int smaller, QChar smallerUnit)
{
    const QString text = QString::number(larger) + largerUnit;
    return smaller > 0 ? text + QString::number(smaller) + smallerUnit : text;
}

} // namespace

// Starts at the largest unit that is not 0 and looks only at the next one down: 90000 seconds give
// "1d1h", but 86460 give "1d", since the hours are 0 and the minute is dropped.
QString DateTimeExt::Convert(long long seconds)
{
    const TimeSpan time = TimeSpan::FromSeconds(static_cast<double>(std::max(seconds, 0LL)));
    if (time.Days() > 0)
        return TwoUnits(time.Days(), u'd', time.Hours(), u'h');
    if (time.Hours() > 0)
        return TwoUnits(time.Hours(), u'h', time.Minutes(), u'm');
    if (time.Minutes() > 0)
        return TwoUnits(time.Minutes(), u'm', time.Seconds(), u's');
    return QString::number(time.Seconds()) + u's';
}

long long DateTimeExt::Offline(const QString& dateTime)
{
    const std::optional<DateTime> since = DateTime::Parse(dateTime);
    return since ? std::llrint((Clock::LocalNow() - *since).TotalSeconds()) : 0;
}

} // namespace corvana
