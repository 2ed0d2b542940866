/*
 * Checks that an exception nobody catches leaves a report on disk and still ends the process.
 */
#include "platform/devices/CrashReports.h"

#include "platform/PlatformTest.h"
#include "platform/Storage.h"

#include <thread>

namespace corvana {
namespace {

using CrashReportsDeathTest = PlatformTest;

TEST_F(CrashReportsDeathTest, AnUncaughtExceptionLeavesAReportAndStillKills)
{
    CrashReports::ReportUncaughtExceptions("1.2.3");
    // The statement runs in a child process, so the report can only be checked through its file.
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("out of goblins"); }).join(), "");

    const std::string report = Storage::Read(CrashReports::ReportPath()).value_or("").toStdString();
    EXPECT_THAT(report, testing::HasSubstr("Version: 1.2.3\nMessage: out of goblins"));
}

} // namespace
} // namespace corvana
