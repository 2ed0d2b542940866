#pragma once

#include "ServerProcess.h"

#include <QJsonObject>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

/// What the figures share: the game's own requests, and what the bench watches of the server.
namespace corvana::serverbench {

/// The request that a game makes first: cheap for the server, so that what is measured is the way to it.
inline const Call Setting{.Method = "GET", .Path = "/v2/Save/LoadGameSetting.php"};
/// The request with which a game learns whether it must be updated.
inline const Call Check{.Method = "GET", .Path = "/v1/Check.php"};
inline const QByteArray SavePath = "/v1/Save/Save.php";
inline const QByteArray BugReportPath = "/v1/Setting/SendBugFeedback.php";

/// The largest save that a game uploads, in the game's own form.
Call GameSave();
/// A profile request as the game sends it: one form field of scrambled JSON.
Call ProfileCall(const QByteArray& path, const QJsonObject& record);
/// A player's first profile, as the game sends it after its first save.
Call FirstProfile(const QString& player, const QString& name);
/// A bug report in the game's form, with a picture of `pictureBytes`.
Call BugReport(qsizetype pictureBytes);

/// The head of a request that declares a body of `length` bytes, and that body.
QByteArray WithBody(const QByteArray& path, qsizetype length);
qsizetype HeadBytes(const QByteArray& request);

/// Says so on the error output when the server has died.
void Warn(const ServerProcess& server, const char* during);
/// Counts on the error output the calls that failed, by their status, as in "3 of 40 saves were not taken (3
/// unanswered)".
void Tell(const Beside& calls, const char* what, const char* how);
double Max(const std::vector<double>& ms);

/// The server's peaks over what it held at the start, watched every 10 ms on a thread of its own until the end: of
/// resident memory as the kernel keeps it and as seen now and then, in case the server dies with it, and of the
/// descriptors that it holds open.
class Watch {
public:
    explicit Watch(const ServerProcess& server);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    double MemoryBeforeMb() const { return memoryBefore_; }
    double GrowthMb() const { return peakMemory_ - memoryBefore_; }
    int PeakDescriptors() const { return peakDescriptors_; }

private:
    const ServerProcess& server_;
    double memoryBefore_;
    std::atomic<double> peakMemory_;
    std::atomic<int> peakDescriptors_ = 0;
    std::atomic<bool> running_ = true;
    std::thread watching_;
};

/// The server's peak of resident memory over what it held before, while `sending` runs.
double GrowthMb(const ServerProcess& server, const std::function<void()>& sending);

/// How far the hostile figures go.
struct HostileOptions {
    /// The share of the full mix's connections that take part.
    double MixScale = 0.25;
    Seconds MixDuration{20};
    Seconds ChurnDuration{20};
    /// How long each attack lasts, when not as long as its own default.
    std::optional<Seconds> AttackDuration;

    Seconds Attack(Seconds usual) const { return AttackDuration.value_or(usual); }
};

void MeasureBugReports();
void MeasureCutHandshakes(int count, bool reset);
void MeasureMix(const HostileOptions& options);
void MeasureSilentBugReports();
void MeasureChatChurn(const HostileOptions& options);
void MeasureUnreadAnswers(const HostileOptions& options);
void MeasurePipeline(const HostileOptions& options);
void MeasureTinyRecords(const HostileOptions& options);
void MeasureHalfHellos(const HostileOptions& options);
void MeasureKeptDescriptors(const HostileOptions& options);
void MeasurePongs(const HostileOptions& options);
void MeasureBoss(const HostileOptions& options);
void MeasureTricklingBodies(const HostileOptions& options);

} // namespace corvana::serverbench
