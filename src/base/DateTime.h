#pragma once

#include <QString>

#include <algorithm>
#include <compare>
#include <iosfwd>
#include <optional>

class QDateTime;

namespace corvana {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr long long TicksPerMillisecond = 10'000;
    static constexpr long long TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr long long TicksPerMinute = 60 * TicksPerSecond;
    static constexpr long long TicksPerHour = 60 * TicksPerMinute;
    static constexpr long long TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(long long ticks)
    {
        TimeSpan span;
        span.ticks_ = ticks;
        return span;
    }

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr long long Ticks() const { return ticks_; }

    /// The parts of the span: 90 minutes are 1 of Hours and 30 of Minutes.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    /// TotalSeconds truncated toward zero, as the time texts take it.
    constexpr long long WholeSeconds() const { return ticks_ / TicksPerSecond; }

    constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    long long ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and a time of day in ticks of 100 ns since the year 1, with the kind of clock it was read from.
///
/// Comparisons and differences ignore the kind. The default is the minimum date, which stands for "unset", and
/// arithmetic stops at the years 1 and 9999. The present moment comes from the Clock.
class DateTime {
public:
    static constexpr long long MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    /// A date that does not exist gives the minimum date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        return {year, month, day, hour, minute, second, DateTimeKind::Utc};
    }

    static constexpr DateTime FromTicks(long long ticks, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        DateTime time;
        time.ticks_ = std::clamp(ticks, 0LL, MaxTicks);
        time.kind_ = kind;
        return time;
    }

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }

    static DateTime FromUnixSeconds(long long seconds);
    static DateTime FromUnixMilliseconds(long long milliseconds);
    /// A local QDateTime stays local; any other becomes UTC.
    static DateTime FromQDateTime(const QDateTime& time);
    /// Reads "yyyy-MM-dd", optionally with "T" or a blank, a time, and "Z" or an offset (which gives local time).
    static std::optional<DateTime> Parse(const QString& text);

    constexpr long long Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    constexpr bool IsUnset() const { return ticks_ == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr corvana::DayOfWeek DayOfWeek() const
    {
        return static_cast<corvana::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;

    /// The same reading under another kind, without conversion.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
    /// In every conversion a value without a kind counts as UTC.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    long long ToUnixSeconds() const;
    QDateTime ToQDateTime() const;
    /// The round-trip text used in JSON: "2025-03-01T12:00:00.25Z".
    QString ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::weak_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    friend std::ostream& operator<<(std::ostream& stream, const DateTime& time);

private:
    long long ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace corvana
