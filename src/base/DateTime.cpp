/*
 * Converts between tick counts, Qt's dates and times, and text. Calendar work is left to QDate,
 * while sums are done in ticks, where DateTime::FromTicks clamps to the supported years. The
 * constructor, FromQDateTime and Parse build their values through CombineDateAndTime, and the
 * TimeSpan factories go through SpanOf. The kind decides how a reading is converted: Local uses
 * the device's offset at that date, anything else counts as UTC.
 */
#include "base/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <ostream>

namespace corvana {

namespace {

// Julian day number of 0001-01-01, the day of tick 0; it links QDate's day count to ours.
constexpr long long JulianDayOfYearOne = 1'721'426;
// 1970-01-01 in ticks: 719'162 days of 864'000'000'000 ticks.
constexpr long long UnixEpochTicks = 621'355'968'000'000'000;
// A tick is 100 ns, so a second has seven decimal places.
constexpr int FractionDigits = 7;

/// No span is longer than the calendar, so that a sum of ticks cannot overflow.
TimeSpan SpanOf(double count, long long ticksPerUnit)
{
    // clamp would let NaN through, and casting it to an integer is undefined.
    if (std::isnan(count))
        return {};
    const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit + 1);
    double whole = 0;
    // Whole units are multiplied as integers, since a double cannot hold every tick count of this
    // size; only the fraction is rounded. 1.5 minutes is 600'000'000 + 300'000'000 ticks. For
    // negative counts modf gives both parts the minus sign.
    const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
    return TimeSpan::FromTicks(static_cast<long long>(whole) * ticksPerUnit +
                               std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

QDate CalendarDateOf(DateTime time)
{
    return QDate::fromJulianDay(JulianDayOfYearOne + time.Ticks() / TimeSpan::TicksPerDay);
}

QTime ClockTimeOf(DateTime time)
{
    // QTime holds milliseconds, so finer ticks are dropped here; ToString takes them from the tick
    // count instead.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(time.TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond));
}

DateTime CombineDateAndTime(QDate date, QTime time, DateTimeKind kind)
{
    // An impossible time, such as hour 24, also gives the minimum date, and the requested kind is
    // then lost.
    if (!date.isValid() || !time.isValid())
        return {};
    return DateTime::FromTicks(0, kind)
        .AddDays(static_cast<double>(date.toJulianDay() - JulianDayOfYearOne))
        .AddMilliseconds(time.msecsSinceStartOfDay());
}

/// How far the device's clock is ahead of UTC at that time.
TimeSpan LocalOffsetAt(DateTime time)
{
    // The offset belongs to that date, not to today, so it follows daylight saving time.
    return TimeSpan::FromSeconds(time.ToQDateTime().toLocalTime().offsetFromUtc());
}

QString ZoneSuffixOf(DateTime time)
{
    if (time.Kind() != DateTimeKind::Local)
        return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = LocalOffsetAt(time);
    // The sign comes from the whole span because at -00:30 Hours() is 0 and shows none; abs then
    // strips it from both parts.
    return QString::asprintf("%c%02d:%02d", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                             std::abs(offset.Minutes()));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return SpanOf(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return SpanOf(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return SpanOf(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return SpanOf(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days)
{
    return SpanOf(days, TicksPerDay);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(CombineDateAndTime(QDate(year, month, day), QTime(hour, minute, second), kind))
{
}

DateTime DateTime::FromUnixSeconds(long long seconds)
{
    // Goes through SpanOf and FromTicks, so a count outside the calendar stops at its first or
    // last tick.
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(long long milliseconds)
{
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc).AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::FromQDateTime(const QDateTime& time)
{
    if (time.timeSpec() == Qt::LocalTime)
        return CombineDateAndTime(time.date(), time.time(), DateTimeKind::Local);
    const QDateTime utc = time.toUTC();
    return CombineDateAndTime(utc.date(), utc.time(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    // The values are the numbers of the pattern's capturing groups, so a new group there must be
    // added here at the same place. A zone is accepted only after a time.
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zulu, OffsetSign, OffsetHours, OffsetMinutes };
    static const QRegularExpression pattern(R"(^(\d{4})-(\d\d)-(\d\d))"
                                            R"((?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?)"
                                            R"((?:(Z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)");
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    const auto number = [&](Group group) { return match.capturedView(group).toInt(); };
    const QDate date(number(Year), number(Month), number(Day));
    // Parts left out read as 0, so a bare date means midnight.
    const QTime clock(number(Hour), number(Minute), number(Second));
    // Also catches text that did not match: its year, month and day read as 0, which is no valid
    // date.
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;

    // Pads or cuts to seven digits to get ticks: "25" becomes "2500000", a quarter of a second.
    const long long fraction = match.captured(Fraction).leftJustified(FractionDigits, u'0', true).toLongLong();
    const DateTime time = CombineDateAndTime(date, clock, DateTimeKind::Unspecified) + TimeSpan::FromTicks(fraction);
    if (match.hasCaptured(Zulu))
        return time.WithKind(DateTimeKind::Utc);
    if (!match.hasCaptured(OffsetSign))
        return time;
    // The minutes of the offset may be missing and then count as 0; "+05:30" gives 330.
    const int offset = number(OffsetHours) * 60 + number(OffsetMinutes);
    // The offset is taken away to reach UTC: 12:00+02:00 becomes 10:00. Still without a kind, that
    // counts as UTC, and ToLocalTime moves it to the device's zone.
    return time.AddMinutes(match.captured(OffsetSign) == "-" ? offset : -offset).ToLocalTime();
}

int DateTime::Year() const
{
    return CalendarDateOf(*this).year();
}

int DateTime::Month() const
{
    return CalendarDateOf(*this).month();
}

int DateTime::Day() const
{
    return CalendarDateOf(*this).day();
}

DateTime DateTime::AddMonths(int months) const
{
    const QDate date = CalendarDateOf(*this);
    // addMonths falls back to the last day of a shorter month, so January 31 plus one month adds
    // 28 days in 2025. Adding days keeps the time of day and the kind.
    return AddDays(static_cast<double>(date.daysTo(date.addMonths(months))));
}

DateTime DateTime::ToUniversalTime() const
{
    // LocalOffsetAt reads the kind, so the shift must come before WithKind changes it.
    return (kind_ == DateTimeKind::Local ? *this - LocalOffsetAt(*this) : *this).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    return kind_ == DateTimeKind::Local ? *this : (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

long long DateTime::ToUnixSeconds() const
{
    // Dividing before subtracting rounds down for times before 1970 too: half a second before the
    // epoch gives -1, where subtracting first would give 0.
    return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

QDateTime DateTime::ToQDateTime() const
{
    return {CalendarDateOf(*this), ClockTimeOf(*this), kind_ == DateTimeKind::Local ? Qt::LocalTime : Qt::UTC};
}

QString DateTime::ToString() const
{
    // 2'500'000 ticks print as ".2500000" and shrink to ".25"; a whole second shrinks to "." and
    // is cleared.
    QString fraction = QString::asprintf(".%0*lld", FractionDigits, ticks_ % TimeSpan::TicksPerSecond);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction == ".")
        fraction.clear();
    // Qt::ISODate prints the time without milliseconds, so the fraction appears once.
    return CalendarDateOf(*this).toString(Qt::ISODate) + u'T' + ClockTimeOf(*this).toString(Qt::ISODate) + fraction +
           ZoneSuffixOf(*this);
}

std::ostream& operator<<(std::ostream& stream, const DateTime& time)
{
    return stream << time.ToString().toStdString();
}

} // namespace corvana
