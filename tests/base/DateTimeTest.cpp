/*
 * Checks the text form, time zones, calendar arithmetic and limits of DateTime.
 */
#include "base/DateTime.h"

#include <QDateTime>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <ctime>

using namespace corvana;

TEST(DateTime, TextKeepsEveryTickAndTheKind)
{
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001Z", "2025-03-01T12:00:10.25",
                             "9999-12-31T23:59:59.9999999Z"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString().toStdString(), text);
    EXPECT_TRUE(DateTime::Parse("0001-01-01T00:00:00")->IsUnset());
    EXPECT_EQ(DateTime::Parse("2025-03-01 12:00:00"), DateTime(2025, 3, 1, 12));

    for (const char* text : {"", "soon", "2025-02-29T00:00:00", "2025-03-01T25:00:00", "2025-03-01T12:00:00Zulu"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, AnOffsetBecomesTheSameInstantInLocalTime)
{
    // A null value means that TZ was not set at all, which differs from an empty one, so the
    // variable is then removed again.
    const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // POSIX counts offsets west of Greenwich as positive, so this zone is 3:30 behind UTC: 12:00
    // at +02:00 is 10:00 UTC and 06:30 here.
    qputenv("TZ", "NST3:30");
    tzset();

    const DateTime time = DateTime::Parse("2025-03-01T12:00:00.1234567+02:00").value();
    EXPECT_EQ(time.ToString().toStdString(), "2025-03-01T06:30:00.1234567-03:30");
    EXPECT_EQ(time.ToUniversalTime().ToString().toStdString(), "2025-03-01T10:00:00.1234567Z");
}

TEST(DateTime, FollowsTheCalendar)
{
    const DateTime time = DateTime::FromUnixSeconds(1'709'209'800);
    EXPECT_EQ(time, DateTime::Utc(2024, 2, 29, 12, 30));
    EXPECT_EQ(time.DayOfWeek(), DayOfWeek::Thursday);
    // Date drops the 12:30, so a day and 1.5 hours after midnight of February 29 is 01:30 on March
    // 1.
    EXPECT_EQ(time.Date().AddDays(1).AddHours(1.5), DateTime::Utc(2024, 3, 1, 1, 30));
    // 2025 has no February 29, so the day falls back to the 28th.
    EXPECT_EQ(time.AddMonths(12), DateTime::Utc(2025, 2, 28, 12, 30));
    EXPECT_EQ((time - time.AddMinutes(1.5)).TotalSeconds(), -90);
    EXPECT_EQ(time.ToQDateTime().toSecsSinceEpoch(), time.ToUnixSeconds());
    EXPECT_EQ(DateTime::FromQDateTime(time.ToQDateTime()), time);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar)
{
    // The unset value is the first moment of the calendar, so a step back from it stays there.
    EXPECT_TRUE(DateTime().AddDays(-1).IsUnset());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300), DateTime::MaxValue());
}
