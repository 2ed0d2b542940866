#pragma once

#include "Wire.h"

#include <QProcess>
#include <QTemporaryDir>

namespace corvana::serverbench {

/// The real server program as a child, in a data folder that goes with this object.
class ServerProcess {
public:
    /// With `openFiles`, the server may open no more files than that, however far it raises its own limit.
    explicit ServerProcess(int openFiles = 0);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Each start listens on a free port of its own.
    void Start();
    void Stop();
    /// Stops the server as its owner does, with SIGTERM, and gives the time until it has ended; `limit` when it has
    /// not by then, and it is killed.
    double StopMs(Seconds limit);

    bool IsRunning() const { return process_.state() == QProcess::Running; }
    qint64 Pid() const { return process_.processId(); }
    Address Wire() const { return {port_, Certificate()}; }
    /// The file in which the server keeps everything.
    QString Database() const { return folder_.filePath("server/corvana.sqlite"); }

    /// A line of /proc/<pid>/status in megabytes, such as "VmRSS:" or "VmHWM:"; 0 once the server is gone.
    double MemoryMb(const char* line) const;
    /// The files and connections that the server holds open, from /proc/<pid>/fd; 0 once it is gone.
    int OpenDescriptors() const;

private:
    static QString Certificate();

    QTemporaryDir folder_;
    QProcess process_;
    quint16 port_ = 0;
    int openFiles_ = 0;
};

} // namespace corvana::serverbench
