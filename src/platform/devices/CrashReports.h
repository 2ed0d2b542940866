#pragma once

#include "base/Task.h"

#include <QString>

namespace corvana {

/// Stands in for a crash-reporting service. Its reports stay on this machine.
class CrashReports {
public:
    static constexpr char Available[] = "Available";

    /// Ends, on a later frame, with Available or with the status of what is missing.
    static Task<QString> CheckDependencies();
    /// From now on an uncaught exception leaves a report (time, version, message) before the process dies.
    static void ReportUncaughtExceptions(const QString& version);
    static QString ReportPath();

    static void SetDependencyStatus(const QString& status);
};

} // namespace corvana
