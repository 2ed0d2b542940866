#include "platform/BuildSettings.h"
#include "server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <iostream>
#include <sys/resource.h>
#include <sys/signalfd.h>

using namespace corvana;

namespace {

/// A descriptor that becomes readable on SIGINT or SIGTERM. Call it before any thread starts.
int WatchStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

/// Each connection takes a file: the server may open as many as the system lets it.
void OpenAsManyFilesAsAllowed()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

int Fail(const QString& reason)
{
    std::cerr << reason.toStdString() << std::endl;
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const int stopSignals = WatchStopSignals();
    OpenAsManyFilesAsAllowed();
    // GLib's event loop keeps the server's sockets in lists that it walks for each one added or removed: with thousands
    // of connections, that took a fifth of the server's time. Qt's own loop keeps them in a table.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);

    const QString defaultPort = QString::number(QUrl(QString("//") + BuildSettings::ServerHost).port(443));
    const QString defaultData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/corvana-server";
    const QCommandLineOption portOption("port", "Listen on port N of this machine; 0 picks a free one.", "N",
                                        defaultPort);
    const QCommandLineOption dataOption("data", "Keep the saves and all else in DIR.", "DIR", defaultData);
    QCommandLineParser parser;
    parser.setApplicationDescription("The local game server of Corvana.");
    parser.addHelpOption();
    parser.addOptions({portOption, dataOption});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        return Fail("Unexpected argument: " + parser.positionalArguments().first());

    server::ServerOptions options;
    bool isPort = false;
    options.Port = parser.value(portOption).toUShort(&isPort);
    if (!isPort)
        return Fail("The port must be a number from 0 to 65535.");
    options.DataFolder = parser.value(dataOption);

    try {
        server::LocalServer server(options);
        if (!server.Listen())
            return Fail(server.Error());
        std::cout << "Listening on https://localhost:" << server.Port() << "/" << std::endl;

        QSocketNotifier stop(stopSignals, QSocketNotifier::Read);
        QObject::connect(&stop, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
