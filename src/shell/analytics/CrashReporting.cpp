/*
 * Waits for the dependency check, then turns on reports of uncaught exceptions, labelled with
 * version and bundle, or logs the status that prevented it.
 */
#include "shell/analytics/CrashReporting.h"

#include "base/Log.h"
#include "core/text/VersionManager.h"
#include "platform/devices/CrashReports.h"

namespace corvana {

Task<> CrashReporting::Start()
{
    const QString status = co_await CrashReports::CheckDependencies();
    if (status == CrashReports::Available)
        CrashReports::ReportUncaughtExceptions(
            QString("%1 (%2)").arg(VersionManager::Version).arg(VersionManager::Bundle));
    else
        Log::Error("Crash reporting is off; the status of its dependencies is " + status);
}

} // namespace corvana
