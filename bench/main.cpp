#include "LiveGame.h"
#include "Meters.h"
#include "Stages.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <future>
#include <map>

using namespace corvana::bench;

namespace {

using Figures = std::map<QString, double>;

constexpr int StartRounds = 5;

const std::map<QString, void (*)()> Stages = {
    {"prepare", PreparePlayer}, {"start", MeasureStart}, {"main-screen", MeasureMainScreen},
    {"panels", MeasurePanels},  {"leak", MeasureLeak},
};

QString Program(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

/// A local server and a player on it, in a folder that goes with them.
class Installation {
public:
    explicit Installation(bool verbose) : verbose_(verbose)
    {
        server_.start(Program("corvana-server"), {"--port", "0", "--data", folder_.filePath("server")});
        if (!server_.waitForReadyRead())
            throw std::runtime_error("The server did not start: " + server_.readAllStandardError().toStdString());
        const QUrl address(QString(server_.readLine()).trimmed().section(' ', -1));
        environment_.insert(LiveGame::HostVariable, address.authority());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment_.insert(name, folder_.filePath(name));
        environment_.insert("QT_QUICK_BACKEND", "software");
        environment_.insert("QT_QPA_PLATFORM", environment_.value("QT_QPA_PLATFORM", "offscreen"));
        environment_.insert("SDL_AUDIODRIVER", environment_.value("SDL_AUDIODRIVER", "dummy"));
        Stage("prepare");
    }

    ~Installation()
    {
        server_.terminate();
        server_.waitForFinished();
    }

    Figures Stage(const QString& name) const { return Run("corvana-bench", {"--stage", name}); }
    Figures Floor() const { return Run("corvana-bench-floor", {}); }

private:
    Figures Run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        const double startedAt = WallMs();
        process.start(Program(program), arguments);
        if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode())
            throw std::runtime_error((program + " " + arguments.join(' ') + " failed:\n").toStdString() +
                                     process.readAllStandardError().toStdString());

        Figures figures{{"run_ms", WallMs() - startedAt}};
        for (const QString& line : QString(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            figures[line.section(' ', 0, 0)] = line.section(' ', 1).toDouble();
        // Moments become milliseconds since the start of the process.
        for (auto& [name, value] : figures)
            value -= name.endsWith("_at") ? startedAt : 0;
        if (verbose_) {
            for (const auto& [name, value] : figures)
                Report("# " + arguments.value(1, "floor") + " " + name, value);
        }
        return figures;
    }

    bool verbose_;
    QTemporaryDir folder_;
    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

void MeasureAll(bool verbose)
{
    const Installation installation(verbose);
    Figures floor;
    std::vector<double> floorStarts;
    std::vector<double> gameStarts;
    for (int round = 0; round < StartRounds; ++round) {
        floor = installation.Floor();
        floorStarts.push_back(floor.at("first_frame_at"));
        gameStarts.push_back(installation.Stage("start").at("first_frame_at"));
    }
    Report("start_ratio", Median(gameStarts) / Median(floorStarts));

    // The longest stage times nothing, so it runs beside the others, with a player and a server of its own.
    auto playing = std::async(std::launch::async, [verbose] { return Installation(verbose).Stage("leak"); });
    const Figures screen = installation.Stage("main-screen");
    Report("memory_ratio", screen.at("peak_mb") / floor.at("peak_mb"));
    for (const char* name : {"idle_cpu_percent", "background_cpu_percent", "tap_frame_p99_ms"})
        Report(name, screen.at(name));

    const Figures panels = installation.Stage("panels");
    for (const char* name : {"panel_open_max_ms", "panel_complete_max_ms", "backpack_ratio", "save_cpu_ms"})
        Report(name, panels.at(name));
    Report("leak_mb", playing.get().at("leak_mb"));
}

} // namespace

int main(int argc, char** argv)
try {
    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.value(0) == "--stage") {
        const QGuiApplication application(argc, argv);
        Stages.at(arguments.value(1))();
    } else if (arguments.isEmpty() || arguments == QStringList{"--verbose"}) {
        const QCoreApplication application(argc, argv);
        MeasureAll(!arguments.isEmpty());
    } else {
        throw std::runtime_error("Usage: corvana-bench [--verbose]");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return 1;
}
