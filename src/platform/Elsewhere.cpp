#include "platform/Elsewhere.h"

#include "platform/Platform.h"

#include <QThreadPool>

#include <map>

namespace corvana {
namespace {

/// Only the main thread touches the waiting tasks; a job sends back no more than its number.
struct ElsewhereLane {
    QObject receiver;
    std::map<quint64, TaskSource<>> waiting;
    quint64 lastJob = 0;
    // Goes first, and waits for the job under way, so that no job outlives the run that gave it.
    QThreadPool thread;

    ElsewhereLane() { thread.setMaxThreadCount(1); }
};

} // namespace

int Elsewhere::Pending()
{
    return static_cast<int>(Platform::State<ElsewhereLane>().waiting.size());
}

Task<> Elsewhere::Start(std::function<void()> job)
{
    ElsewhereLane& lane = Platform::State<ElsewhereLane>();
    const quint64 number = ++lane.lastJob;
    const Task<> done = lane.waiting[number].Result();
    lane.thread.start([&lane, number, job = std::move(job)] {
        job();
        QMetaObject::invokeMethod(
            &lane.receiver,
            [&lane, number] {
                const auto waiting = lane.waiting.extract(number);
                waiting.mapped().Finish();
            },
            Qt::QueuedConnection);
    });
    return done;
}

} // namespace corvana
