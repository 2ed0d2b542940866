#include "../Meters.h"
#include "Figures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <iostream>

#include <sys/resource.h>

using namespace corvana::serverbench;
using corvana::bench::Median;
using corvana::bench::Report;

namespace {

void MeasureStall()
{
    const ServerProcess server;
    Report("stall_200_silent_ms", StallMs(server.Wire(), Setting, 200, Seconds(60)));
    Warn(server, "the silent connections");
}

void MeasureBodies()
{
    const ServerProcess server;
    constexpr std::int64_t bodyBytes = 300'000'000;
    int answered = 0;
    const double growth =
        GrowthMb(server, [&] { answered = SendChunkedBodies(server.Wire(), SavePath, 4, bodyBytes, Seconds(180)); });
    Report("bodies_4x300mb_growth_mb", growth);
    if (answered < 4)
        std::cerr << answered << " of 4 bodies got an answer." << std::endl;
    Warn(server, "the large bodies");
}

/// Sixty bodies at once and thirty in a row, while a game asks for its settings.
void MeasureManyBodies()
{
    const ServerProcess server;
    constexpr std::int64_t bodyBytes = 40'000'000;
    int answered = 0;
    double ordinaryMs = 0;
    const double growth = GrowthMb(server, [&] {
        std::thread ordinary([&] {
            QThread::msleep(200);
            ordinaryMs = StallMs(server.Wire(), Setting, 0, Seconds(30));
        });
        answered = SendChunkedBodies(server.Wire(), SavePath, 60, bodyBytes, Seconds(180));
        for (int body = 0; body < 30; ++body)
            answered += SendChunkedBodies(server.Wire(), SavePath, 1, bodyBytes, Seconds(60));
        ordinary.join();
    });
    Report("bodies_60x40mb_growth_mb", growth);
    if (answered < 90)
        std::cerr << answered << " of 90 bodies got an answer." << std::endl;
    if (ordinaryMs > 2000)
        std::cerr << "A request for the settings took " << ordinaryMs << " ms among the bodies." << std::endl;
    Warn(server, "the many bodies");
}

/// A thousand connections that send all of a small body but its last byte and wait, and open again when the server
/// lets them go, while a game saves once a second.
void MeasureHeldBodies()
{
    const ServerProcess server;
    constexpr int Held = 1000;
    constexpr int Saves = 10;
    QThread::msleep(500);
    const double before = server.MemoryMb("VmRSS:");
    double idle = 0;
    double peak = 0;
    Beside saves;
    const double growth = GrowthMb(server, [&] {
        saves = CallsBesideHeldBodies(
            server.Wire(), SavePath, Held, {51'200, 51'200, 51'200, 122'880, 122'880}, GameSave(), Saves,
            [&] {
                QThread::msleep(500);
                idle = std::max(server.MemoryMb("VmRSS:"), server.MemoryMb("VmHWM:")) - before;
            },
            [&] { peak = server.MemoryMb("VmHWM:") - before; });
    });
    Report("held_1000_idle_growth_mb", idle);
    Report("held_1000_growth_mb", std::max(growth, peak) - idle);
    Report("held_1000_save_max_ms", saves.Ms.empty() ? 0 : *std::ranges::max_element(saves.Ms));
    Report("held_1000_save_median_ms", saves.Ms.empty() ? 0 : Median(saves.Ms));
    if (saves.Failed)
        std::cerr << saves.Failed << " of " << Saves << " saves beside the held bodies were not taken." << std::endl;
    std::cerr << "The held connections opened again " << saves.Reopened << " times." << std::endl;
    Warn(server, "the held bodies");
}

void MeasureClients()
{
    const ServerProcess server;
    const Load load = MeasureLoad(server.Wire(), Setting, 200, 50, Seconds(120));
    Report("clients_200_requests_per_s", load.RequestsPerSecond);
    Report("clients_200_p99_ms", load.P99Ms);
    if (load.Failed)
        std::cerr << load.Failed << " requests of 200 clients failed." << std::endl;
    Warn(server, "the 200 clients");
}

/// Players straight into the server's tables, which its first start has made: asking one by one would take long.
void Seed(const ServerProcess& server, int players)
{
    const char* statements[] = {
        "BEGIN",
        R"(WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < :players)
           INSERT INTO rankings (userID, power, points, kills)
           SELECT printf('P%015d', n), CAST(n * 7919 % 100003 AS TEXT), CAST(n % 1000 AS TEXT), CAST(n AS TEXT)
           FROM numbers)",
        R"(INSERT INTO players (userID, userName, flag, image, level)
           SELECT userID, 'Lord ' || CAST(SUBSTR(userID, 2) AS INTEGER), LENGTH(power), CAST(points AS INTEGER) % 40,
               CAST(kills AS INTEGER) % 3000
           FROM rankings)",
        "COMMIT",
    };
    QString failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "seed");
        database.setDatabaseName(server.Database());
        if (!database.open())
            failure = database.lastError().text();
        QSqlQuery query(database);
        for (const char* statement : statements) {
            if (!failure.isEmpty())
                break;
            query.prepare(statement);
            if (QString(statement).contains(":players"))
                query.bindValue(":players", players);
            if (!query.exec())
                failure = query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase("seed");
    if (!failure.isEmpty())
        throw std::runtime_error("The rankings could not be filled: " + failure.toStdString());
}

/// The first page, asked by the player in the last place, whose place the server must count.
void MeasureRankingPage(int players)
{
    ServerProcess server;
    server.Stop();
    Seed(server, players);
    server.Start();
    const Call page{.Method = "POST",
                    .Path = "/v1/Ranking/GetRanking.php",
                    .Form = "offset=0&sortBy=Kills&userID=P000000000000001"};
    const std::vector<double> ms = TimeCalls(server.Wire(), page, 10, Seconds(120));
    Report(QString("ranking_page_%1_ms").arg(players), ms.empty() ? 0 : Median(ms));
    Warn(server, "the ranking pages");
}

/// Whether the server stored each of these names, so that the times are those of names that it took.
void CheckNames(const ServerProcess& server, const QStringList& names, const char* during)
{
    qint64 stored = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "check");
        database.setDatabaseName(server.Database());
        if (!database.open())
            std::cerr << database.lastError().text().toStdString() << std::endl;
        QSqlQuery query(database);
        for (const QString& name : names) {
            query.prepare("SELECT COUNT(*) FROM players WHERE userName = ?");
            query.addBindValue(name);
            if (query.exec() && query.next())
                stored += query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase("check");
    if (stored != names.size())
        std::cerr << "Only " << stored << " of " << names.size() << " names were stored during " << during << "."
                  << std::endl;
}

/// A player of the middle renames themself ten times, each time to a name that nobody has. The start comes first: the
/// seeded names have no forms yet, as in a file of an older server, and the server gives them theirs before it listens.
void MeasureRename(int players)
{
    ServerProcess server;
    server.Stop();
    Seed(server, players);
    QElapsedTimer starting;
    starting.start();
    server.Start();
    Report(QString("start_%1_ms").arg(players), static_cast<double>(starting.elapsed()));
    const QString player = QString("P%1").arg(players / 2, 15, 10, QChar('0'));
    std::vector<Call> calls;
    QStringList names;
    for (int rename = 0; rename <= 10; ++rename) {
        names << QString("Knight %1").arg(rename);
        calls.push_back(ProfileCall("/v1/Setting/SetUserName.php", {{"userID", player}, {"userName", names.back()}}));
    }
    const std::vector<double> ms = TimeCalls(server.Wire(), calls, Seconds(120));
    Report(QString("rename_%1_ms").arg(players), ms.empty() ? 0 : Median(ms));
    CheckNames(server, {names.back()}, "the renames");
    Warn(server, "the renames");
}

/// Ten new players send their first profile, as the game does after its first save, each with a name of its own.
void MeasureFirstProfile(int players)
{
    ServerProcess server;
    server.Stop();
    Seed(server, players);
    server.Start();
    std::vector<Call> calls;
    QStringList names;
    for (int newcomer = 0; newcomer <= 10; ++newcomer) {
        names << QString("g-%1").arg(1'000'000 + newcomer);
        calls.push_back(FirstProfile(QString("N%1").arg(newcomer, 15, 10, QChar('0')), names.back()));
    }
    const std::vector<double> ms = TimeCalls(server.Wire(), calls, Seconds(120));
    Report(QString("first_profile_%1_ms").arg(players), ms.empty() ? 0 : Median(ms));
    CheckNames(server, names, "the first profiles");
    Warn(server, "the first profiles");
}

/// The figures by the names that `--only` takes, in the order in which they run.
std::vector<std::pair<QString, std::function<void()>>> Figures(const HostileOptions& options)
{
    // Each figure has a server of its own, so that one that dies or stalls spoils no other figure.
    return {
        {"stall", MeasureStall},
        {"bodies", MeasureBodies},
        {"many_bodies", MeasureManyBodies},
        {"clients", MeasureClients},
        {"ranking",
         [] {
             MeasureRankingPage(200);
             MeasureRankingPage(200'000);
         }},
        {"rename",
         [] {
             MeasureRename(200);
             MeasureRename(200'000);
         }},
        {"first_profile",
         [] {
             MeasureFirstProfile(200);
             MeasureFirstProfile(200'000);
         }},
        {"bug_report", MeasureBugReports},
        // From here on, since the thousands of connections that these open and close slow the bench's later ones.
        {"held", MeasureHeldBodies},
        {"handshakes",
         [] {
             MeasureCutHandshakes(1'100, false);
             MeasureCutHandshakes(3'000, false);
             MeasureCutHandshakes(3'000, true);
         }},
        {"silent_bug_reports", MeasureSilentBugReports},
        {"mix", [options] { MeasureMix(options); }},
        {"churn", [options] { MeasureChatChurn(options); }},
        {"unread", [options] { MeasureUnreadAnswers(options); }},
        {"pipeline", [options] { MeasurePipeline(options); }},
        {"tiny_records", [options] { MeasureTinyRecords(options); }},
        {"half_hellos", [options] { MeasureHalfHellos(options); }},
        {"kept_fds", [options] { MeasureKeptDescriptors(options); }},
        {"pongs", [options] { MeasurePongs(options); }},
        {"boss", [options] { MeasureBoss(options); }},
        {"trickling_bodies", [options] { MeasureTricklingBodies(options); }},
    };
}

/// Thousands of connections at once need as many descriptors, and the server that the bench starts inherits these.
void OpenAllDescriptors()
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the game server over the wire.");
    parser.addHelpOption();
    const QCommandLineOption only("only", "Runs only these figures, separated by commas.", "names");
    const QCommandLineOption lengthy("long", "Runs the whole hostile mix, the chat sockets and each attack for 90 s.");
    const QCommandLineOption mixScale("mix-scale", "The share of the full hostile mix's connections (0.25).", "share");
    const QCommandLineOption mixSeconds("mix-seconds", "How long the hostile mix lasts (20).", "seconds");
    const QCommandLineOption churnSeconds("churn-seconds", "How long the chat sockets come and go (20).", "seconds");
    const QCommandLineOption attackSeconds(
        "attack-seconds", "How long each attack lasts (20, and 30 for pongs and boss, 60 for trickling_bodies).",
        "seconds");
    parser.addOptions({only, lengthy, mixScale, mixSeconds, churnSeconds, attackSeconds});
    parser.process(application);

    HostileOptions options;
    if (parser.isSet(lengthy))
        options = {
            .MixScale = 1, .MixDuration = Seconds(90), .ChurnDuration = Seconds(90), .AttackDuration = Seconds(90)};
    if (parser.isSet(mixScale))
        options.MixScale = parser.value(mixScale).toDouble();
    if (parser.isSet(mixSeconds))
        options.MixDuration = Seconds(parser.value(mixSeconds).toInt());
    if (parser.isSet(churnSeconds))
        options.ChurnDuration = Seconds(parser.value(churnSeconds).toInt());
    if (parser.isSet(attackSeconds))
        options.AttackDuration = Seconds(parser.value(attackSeconds).toInt());
    if (options.MixScale <= 0 || options.MixDuration.count() <= 0 || options.ChurnDuration.count() <= 0 ||
        options.Attack(Seconds(1)).count() <= 0)
        throw std::runtime_error("The scale and the durations must be above 0.");

    const auto figures = Figures(options);
    const QStringList chosen = parser.value(only).split(',', Qt::SkipEmptyParts);
    QStringList names;
    for (const auto& figure : figures)
        names << figure.first;
    for (const QString& name : chosen) {
        if (!names.contains(name))
            throw std::runtime_error("No figure is called " + name.toStdString() + "; there are " +
                                     names.join(", ").toStdString() + ".");
    }
    OpenAllDescriptors();

    int failed = 0;
    for (const auto& [name, measure] : figures) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        try {
            measure();
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            ++failed;
        }
    }
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return 1;
}
