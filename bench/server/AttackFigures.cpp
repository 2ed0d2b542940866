#include "../Meters.h"
#include "Attacks.h"
#include "Crowds.h"
#include "Figures.h"

#include <QThread>

#include <iostream>

namespace corvana::serverbench {

using corvana::bench::Report;
using std::chrono::milliseconds;

namespace {

/// Far beyond any figure of a sound server, and far below the machine's memory.
constexpr double CeilingMb = 4096;

/// What a game does beside each attack: a save of its own form and a request for the version, each every half second
/// on a new connection; and `more`.
std::vector<Errand> Playing(const std::vector<Errand>& more = {})
{
    std::vector<Errand> errands = {{.What = GameSave(), .Every = milliseconds(500)},
                                   {.What = Check, .Every = milliseconds(500)}};
    errands.insert(errands.end(), more.begin(), more.end());
    return errands;
}

/// The slowest save and version check of the game beside the attack of `stage`, and the server's growth meanwhile.
void ReportPlay(const QString& stage, const Besides& besides, double growthMb)
{
    Report(stage + "_save_max_ms", Max(besides.Errands[0].Ms));
    Report(stage + "_check_max_ms", Max(besides.Errands[1].Ms));
    Report(stage + "_growth_mb", growthMb);
    const std::string beside = " beside " + stage.toStdString();
    Tell(besides.Errands[0], ("saves" + beside).c_str(), "were not taken");
    Tell(besides.Errands[1], ("version checks" + beside).c_str(), "were not answered 200");
}

void Unopened(const Attack& attack, int sockets)
{
    if (attack.Unopened())
        std::cerr << attack.Unopened() << " of " << sockets << " sockets could not open." << std::endl;
}

/// Starts an attack with `begin`, which gives how many sockets it opens, beside the game's errands for `duration`, and
/// reports them under `stage` with the server's growth. Gives what the attack counted when it stopped.
template <class Begin>
int BesideAttack(const ServerProcess& server, const QString& stage, Seconds duration, Begin begin)
{
    Besides besides;
    int counted = 0;
    const double growth = GrowthMb(server, [&] {
        Attack attack(server.Wire());
        const int sockets = begin(attack);
        besides = ErrandsBesideCrowds(server.Wire(), {}, Playing(), duration);
        counted = attack.Stop();
        if (sockets > 0)
            Unopened(attack, sockets);
    });
    ReportPlay(stage, besides, growth);
    return counted;
}

/// Connections that each send the first 200 bytes of a client hello, hold, and open again when the server closes them.
Crowd HalfHellos(int count)
{
    return {.Count = count, .Request = QByteArray::fromStdString(ClientHello()), .AtOnce = 200, .Raw = true};
}

void MeasureHalfHellosUnder(const QString& stage, int openFiles, const HostileOptions& options)
{
    const ServerProcess server(openFiles);
    QThread::msleep(500);
    Besides besides;
    double growth = 0;
    int peak = 0;
    {
        const Watch watch(server);
        besides = ErrandsBesideCrowds(server.Wire(), {HalfHellos(3000)}, Playing(), options.Attack(Seconds(20)));
        growth = watch.GrowthMb();
        peak = watch.PeakDescriptors();
    }
    ReportPlay(stage, besides, growth);
    if (openFiles > 0)
        Report(stage + "_peak_fds", peak);
    std::cerr << "The half hellos opened again " << besides.Reopened << " times." << std::endl;
    Warn(server, "the half hellos");
}

} // namespace

/// One connection asks for the chat's newest page again and again and never reads an answer, while others pipeline
/// pages and read them; at the end the server is stopped as its owner does, with the attackers still there.
void MeasureUnreadAnswers(const HostileOptions& options)
{
    ServerProcess server;
    SayInChat(server.Wire(), 25, 300);
    const Call chatPage{.Method = "POST", .Path = "/v1/Chat/GetChatMessages.php", .Form = "id=-1"};
    const Call rankingPage{.Method = "POST",
                           .Path = "/v1/Ranking/GetRanking.php",
                           .Form = "offset=0&sortBy=Kills&userID=CHAT000000000001"};
    std::cerr << "A page of the chat holds " << AnswerBytes(server.Wire(), chatPage) << " bytes." << std::endl;
    Besides besides;
    double stopMs = 0;
    int answers = 0;
    const double growth = GrowthMb(server, [&] {
        Attack attack(server.Wire());
        attack.Unread(chatPage, 20'000);
        attack.Pipelined(rankingPage, 3000, 10);
        attack.Pipelined(chatPage, 5000, 5);
        besides = ErrandsBesideCrowds(server.Wire(), {}, Playing(), options.Attack(Seconds(20)));
        Warn(server, "the unread answers");
        stopMs = server.StopMs(Seconds(60));
        answers = attack.Stop();
    });
    ReportPlay("unread", besides, growth);
    Report("unread_stop_ms", stopMs);
    std::cerr << "The pipelining connections read " << answers << " answers." << std::endl;
}

void MeasurePipeline(const HostileOptions& options)
{
    const ServerProcess server;
    const int answers = BesideAttack(server, "pipeline", options.Attack(Seconds(20)), [&](Attack& attack) {
        attack.StopWritingAbove(server, CeilingMb);
        attack.KeepPipelining(Check, 2000);
        return 0;
    });
    std::cerr << "The pipelining connection read " << answers << " answers." << std::endl;
    Warn(server, "the pipelined requests");
}

void MeasureTinyRecords(const HostileOptions& options)
{
    const ServerProcess server;
    const int made = BesideAttack(server, "tiny_records", options.Attack(Seconds(20)), [](Attack& attack) {
        attack.TinyRecordHellos(2);
        return 0;
    });
    Report("tiny_records_connections", made);
    std::cerr << "Each client hello had " << ClientHello(true).size() - 5 << " bytes, one in each record." << std::endl;
    Warn(server, "the hellos in tiny records");
}

void MeasureHalfHellos(const HostileOptions& options)
{
    MeasureHalfHellosUnder("half_hellos", 0, options);
}

void MeasureKeptDescriptors(const HostileOptions& options)
{
    MeasureHalfHellosUnder("kept_fds", 1024, options);
}

void MeasurePongs(const HostileOptions& options)
{
    const ServerProcess server;
    const int closed = BesideAttack(server, "pongs", options.Attack(Seconds(30)), [&](Attack& attack) {
        attack.StopWritingAbove(server, CeilingMb);
        attack.UnreadPings(10);
        return 10;
    });
    Report("pongs_closed", closed);
    Warn(server, "the pings");
}

void MeasureBoss(const HostileOptions& options)
{
    const ServerProcess server;
    const int closed = BesideAttack(server, "boss", options.Attack(Seconds(30)), [](Attack& attack) {
        attack.BossHits(500, milliseconds(100));
        return 500;
    });
    Report("boss_closed", closed);
    Warn(server, "the boss's sockets");
}

/// Declared bug reports of 2 and 8 MiB that trickle a byte a second or stop a byte short, a quarter of each kind, while
/// a game sends a genuine one now and then.
void MeasureTricklingBodies(const HostileOptions& options)
{
    constexpr int Count = 500;
    const ServerProcess server;
    std::vector<Crowd> crowds;
    for (const qsizetype bytes : {2 << 20, 8 << 20}) {
        const QByteArray report = WithBody(BugReportPath, bytes);
        crowds.push_back({.Count = Count / 4, .Request = report, .AtOnce = HeadBytes(report), .Every = Seconds(1)});
        crowds.push_back({.Count = Count / 4, .Request = report, .AtOnce = report.size() - 1});
    }
    const Errand genuine{.What = BugReport(3'000'000), .Every = Seconds(5)};
    Besides besides;
    const double growth = GrowthMb(server, [&] {
        besides = ErrandsBesideCrowds(server.Wire(), crowds, Playing({genuine}), options.Attack(Seconds(60)));
    });
    ReportPlay("trickling_bodies", besides, growth);
    const Beside& reports = besides.Errands[2];
    int inTime = 0;
    for (std::size_t report = 0; report < reports.Ms.size(); ++report)
        inTime += reports.Statuses[report] == 200 && reports.Ms[report] <= 5000;
    Report("trickling_bodies_bug_reports_in_5s", inTime);
    Report("trickling_bodies_bug_reports", double(reports.Ms.size()));
    Report("trickling_bodies_bug_report_max_ms", Max(reports.Ms));
    Tell(reports, "bug reports of 3 MB beside the trickling bodies", "were not taken");
    std::cerr << "The trickling bodies opened again " << besides.Reopened << " times." << std::endl;
    Warn(server, "the trickling bodies");
}

} // namespace corvana::serverbench
