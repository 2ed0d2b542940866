#include "../Meters.h"
#include "Crowds.h"
#include "Figures.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

#include <iostream>

namespace corvana::serverbench {

using corvana::bench::Median;
using corvana::bench::Report;
using std::chrono::milliseconds;

namespace {

double MedianOf(const std::vector<double>& ms)
{
    return ms.empty() ? 0 : Median(ms);
}

/// A request for the version whose head has `bytes`, most of them in one long header.
QByteArray LongHead(qsizetype bytes)
{
    const QByteArray start = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\nX-Pad: ";
    return start + QByteArray(bytes - start.size() - 4, 'a') + "\r\n\r\n";
}

/// A request for the version whose head has thousands of small headers, under the limit for heads.
QByteArray ManyHeaders()
{
    QByteArray head = "GET /v1/Check.php HTTP/1.1\r\nHost: localhost\r\n";
    for (int header = 0; head.size() < 60'000; ++header)
        head += "X-" + QByteArray::number(header) + ": v\r\n";
    return head + "\r\n";
}

Crowd Held(int count, const QByteArray& request, qsizetype atOnce)
{
    return {.Count = count, .Request = request, .AtOnce = atOnce};
}

Crowd Trickled(int count, const QByteArray& request, qsizetype atOnce, milliseconds every)
{
    return {.Count = count, .Request = request, .AtOnce = atOnce, .Every = every};
}

/// Declared 2 MiB bug reports that never send a byte of their bodies.
Crowd SilentBugReports(int count)
{
    const QByteArray request = WithBody(BugReportPath, 2 * 1024 * 1024);
    return Held(count, request, HeadBytes(request));
}

/// Reads the server's file, once the server has stopped, and says on the error output whether it is sound.
void CheckFile(ServerProcess& server)
{
    server.Stop();
    QStringList said;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "integrity");
        database.setDatabaseName(server.Database());
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!database.open())
            said << database.lastError().text();
        QSqlQuery query(database);
        if (database.isOpen() && !query.exec("PRAGMA integrity_check"))
            said << query.lastError().text();
        while (query.next())
            said << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("integrity");
    std::cerr << "The server's file after it: " << said.join("; ").toStdString() << "." << std::endl;
}

} // namespace

void MeasureBugReports()
{
    const ServerProcess server;
    const Beside reports = TimeOnNewConnections(server.Wire(), BugReport(5'500'000), 10, Seconds(60));
    Report("bug_report_5500kb_ms", MedianOf(reports.Ms));
    Tell(reports, "bug reports of 5.5 MB", "were not taken");
    Warn(server, "the bug reports");
}

void MeasureCutHandshakes(int count, bool reset)
{
    const ServerProcess server;
    const int sent = CutHandshakes(server.Wire(), count, reset);
    if (sent < count)
        std::cerr << "Only " << sent << " of " << count << " connections got to begin their handshakes." << std::endl;
    const Seconds limit(60);
    const double ms = FirstAnswerMs(server.Wire(), Check, limit);
    Report(QString("handshakes_%1_%2_ms").arg(count).arg(reset ? "reset" : "cut"), ms);
    if (ms >= std::chrono::duration<double, std::milli>(limit).count())
        std::cerr << "No request was answered within " << limit.count() << " s after " << count << " handshakes were "
                  << (reset ? "reset." : "cut.") << std::endl;
    Warn(server, "the cut handshakes");
}

/// Clients that stall, hoard and trickle in every way that the server's limits know of, while a game plays beside them.
void MeasureMix(const HostileOptions& options)
{
    ServerProcess server;
    const auto scaled = [&](int count) { return std::max(1, static_cast<int>(count * options.MixScale + 0.5)); };
    const QByteArray save = WithBody(SavePath, 51'200);
    const QByteArray largerSave = WithBody(SavePath, 122'880);
    const QByteArray fullBugReport = WithBody(BugReportPath, 8'000'000);
    const QByteArray overSmall = WithBody(SavePath, 143'360);
    const QByteArray heldHead = LongHead(61'440);
    const QByteArray manyHeaders = ManyHeaders();
    const std::vector<Crowd> crowds = {
        Trickled(scaled(300), save, HeadBytes(save), Seconds(1)),
        Trickled(scaled(250), largerSave, HeadBytes(largerSave), Seconds(5)),
        Trickled(scaled(250), largerSave, HeadBytes(largerSave), Seconds(20)),
        Trickled(scaled(1000), LongHead(65'536), 0, Seconds(1)),
        Held(scaled(500), heldHead, heldHead.size() - 1),
        Held(scaled(500), manyHeaders, manyHeaders.size()),
        SilentBugReports(scaled(300)),
        Trickled(scaled(100), fullBugReport, HeadBytes(fullBugReport), Seconds(1)),
        Held(scaled(100), fullBugReport, fullBugReport.size() - 1),
        Held(scaled(200), overSmall, HeadBytes(overSmall)),
    };
    const std::vector<Errand> errands = {
        {.What = GameSave()},
        {.What = FirstProfile("ANN0000000000001", "Knight")},
        {.What = Check},
        {.What = BugReport(3'000'000), .Every = Seconds(10), .Limit = Seconds(60)},
    };
    int clients = 0;
    for (const Crowd& crowd : crowds)
        clients += crowd.Count;
    std::cerr << "The mix: " << clients << " connections for " << options.MixDuration.count() << " s." << std::endl;

    const Besides besides = ErrandsBesideCrowds(server.Wire(), crowds, errands, options.MixDuration);
    const Beside& saves = besides.Errands[0];
    Report("mix_save_max_ms", Max(saves.Ms));
    Report("mix_save_median_ms", MedianOf(saves.Ms));
    Tell(saves, "saves beside the mix", "were not taken");
    Tell(besides.Errands[1], "profile requests beside the mix", "were not answered 200");
    Tell(besides.Errands[2], "requests for the version beside the mix", "were not answered 200");
    Tell(besides.Errands[3], "bug reports of 3 MB beside the mix", "got no answer 200");
    std::cerr << "The mix's clients opened again " << besides.Reopened << " times." << std::endl;
    std::cerr << (server.IsRunning() ? "The server lived through the mix." : "The server died during the mix.")
              << std::endl;
    CheckFile(server);
}

void MeasureSilentBugReports()
{
    constexpr int SilentCount = 500;
    const ServerProcess server;
    const Besides besides = ErrandsBesideCrowds(server.Wire(), {SilentBugReports(SilentCount)},
                                                {{.What = BugReport(3'000'000), .Limit = Seconds(30)}}, Seconds(10));
    const Beside& reports = besides.Errands[0];
    Report(QString("silent_%1_bug_reports_taken").arg(SilentCount),
           static_cast<double>(std::ssize(reports.Ms) - reports.Failed));
    Tell(reports, "bug reports of 3 MB beside the silent ones", "were not taken");
    Warn(server, "the silent bug reports");
}

/// Chat sockets that go without a word, again and again: what they leave behind stays after them.
void MeasureChatChurn(const HostileOptions& options)
{
    const ServerProcess server;
    QThread::msleep(500);
    const int descriptorsBefore = server.OpenDescriptors();
    const Crowd chat{.Count = 2000, .Request = R"({"type":"register","userID":"CHURN00000000001"})", .Chat = true};
    Besides besides;
    double growth = 0;
    int peak = 0;
    double before = 0;
    {
        const Watch watch(server);
        before = watch.MemoryBeforeMb();
        besides = ErrandsBesideCrowds(server.Wire(), {chat}, {{.What = GameSave()}}, options.ChurnDuration);
        growth = watch.GrowthMb();
        peak = watch.PeakDescriptors();
    }
    QThread::sleep(10);
    const Beside& saves = besides.Errands[0];
    Report("sockets_churn_save_max_ms", Max(saves.Ms));
    Report("sockets_churn_growth_mb", growth);
    Report("sockets_churn_peak_fds", peak);
    Report("sockets_churn_after_growth_mb", server.MemoryMb("VmRSS:") - before);
    Report("sockets_churn_after_fds", server.OpenDescriptors());
    Tell(saves, "saves beside the chat sockets", "were not taken");
    std::cerr << "The server held " << descriptorsBefore << " descriptors before the chat sockets, which opened "
              << besides.Reopened << " times." << std::endl;
    Warn(server, "the chat sockets");
}

} // namespace corvana::serverbench
