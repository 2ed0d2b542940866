/*
 * Writes a report of the last uncaught exception to a file in the data folder, and answers a
 * dependency check with a status that can be set beforehand. Both work on one state object from
 * Platform::State. ReportUncaughtExceptions stores the version there and then installs the
 * terminate handler, which reads it back when the process is about to die.
 */
#include "platform/devices/CrashReports.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

#include <QDateTime>

#include <exception>

namespace corvana {
namespace {

struct CrashReportsState : QObject {
    QString DependencyStatus = CrashReports::Available;
    QString Version;
    // ReportUncaughtExceptions touches the state before it installs its own handler, so this holds
    // the handler from before.
    std::terminate_handler EarlierHandler = std::get_terminate();

    ~CrashReportsState() override { std::set_terminate(EarlierHandler); }

    Task<QString> CheckDependencies()
    {
        co_await Clock::Delay(0);
        // Read after the wait, so a status set in the meantime still counts.
        co_return DependencyStatus;
    }
};

CrashReportsState& CrashService()
{
    return Platform::State<CrashReportsState>();
}

QString UncaughtMessage()
{
    // Rethrowing the current exception is the way to get at its type and text. There is none when
    // std::terminate was called directly.
    try {
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
        return "Terminated without an exception.";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of an unknown type.";
    }
}

[[noreturn]] void ReportAndDie()
{
    // Should the report itself fail, the process just dies.
    std::set_terminate(CrashService().EarlierHandler);
    // The three-argument arg() fills all places in one pass, so a "%1" inside the message stays as
    // it is.
    const QString report =
        QString("Time: %1\nVersion: %2\nMessage: %3\n")
            .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate), CrashService().Version, UncaughtMessage());
    Storage::Write(CrashReports::ReportPath(), report.toUtf8());
    std::terminate();
}

} // namespace

Task<QString> CrashReports::CheckDependencies()
{
    return CrashService().CheckDependencies();
}

void CrashReports::ReportUncaughtExceptions(const QString& version)
{
    CrashService().Version = version;
    std::set_terminate(ReportAndDie);
}

QString CrashReports::ReportPath()
{
    return Storage::DataPath("last-crash.txt");
}

void CrashReports::SetDependencyStatus(const QString& status)
{
    CrashService().DependencyStatus = status;
}

} // namespace corvana
