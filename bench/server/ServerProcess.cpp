#include "ServerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>

namespace corvana::serverbench {

ServerProcess::ServerProcess(int openFiles) : openFiles_(openFiles)
{
    if (openFiles_ > 0) {
        // The server raises its soft limit to the hard one, so both are lowered, in the child before it runs.
        process_.setChildProcessModifier([files = rlim_t(openFiles_)] {
            const rlimit limit{files, files};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    Start();
}

ServerProcess::~ServerProcess()
{
    Stop();
}

void ServerProcess::Start()
{
    // The server's output goes to files, so that a full pipe can never hold it up.
    const QString log = folder_.filePath("server.log");
    const qint64 earlier = QFileInfo(log).size();
    process_.setStandardOutputFile(log, QIODevice::Append);
    process_.setStandardErrorFile(log, QIODevice::Append);
    process_.start(QCoreApplication::applicationDirPath() + "/corvana-server",
                   {"--port", "0", "--data", folder_.filePath("server")});
    if (!process_.waitForStarted(10'000))
        throw std::runtime_error("The server did not start: " + process_.errorString().toStdString());

    static const QRegularExpression listening(R"(Listening on https://localhost:(\d+)/)");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20'000 && IsRunning()) {
        QFile output(log);
        const QString said =
            output.open(QIODevice::ReadOnly) && output.seek(earlier) ? QString(output.readAll()) : QString();
        const QRegularExpressionMatch match = listening.match(said);
        if (match.hasMatch()) {
            port_ = match.captured(1).toUShort();
            return;
        }
        QThread::msleep(20);
    }
    QFile output(log);
    output.open(QIODevice::ReadOnly);
    throw std::runtime_error("The server did not start: " + output.readAll().toStdString());
}

void ServerProcess::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(10'000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

double ServerProcess::StopMs(Seconds limit)
{
    if (process_.state() == QProcess::NotRunning)
        return 0;
    const int limitMs = int(std::chrono::milliseconds(limit).count());
    QElapsedTimer stopping;
    stopping.start();
    process_.terminate();
    if (process_.waitForFinished(limitMs))
        return double(stopping.nsecsElapsed()) / 1e6;
    process_.kill();
    process_.waitForFinished();
    return limitMs;
}

double ServerProcess::MemoryMb(const char* line) const
{
    std::ifstream status("/proc/" + std::to_string(Pid()) + "/status");
    for (std::string word; status >> word;) {
        if (word == line) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

int ServerProcess::OpenDescriptors() const
{
    std::error_code error;
    int open = 0;
    for (std::filesystem::directory_iterator fd("/proc/" + std::to_string(Pid()) + "/fd", error), end;
         !error && fd != end; fd.increment(error))
        ++open;
    return open;
}

QString ServerProcess::Certificate()
{
    return QCoreApplication::applicationDirPath() + "/../tls/cert.pem";
}

} // namespace corvana::serverbench
