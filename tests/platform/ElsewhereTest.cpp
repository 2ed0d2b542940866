/*
 * Checks the queue that runs jobs off the main thread: their order, how results and exceptions
 * come back, and what happens to a job when the platform goes away.
 */
#include "platform/Elsewhere.h"
#include "platform/PlatformTest.h"

#include <QThread>

#include <atomic>

namespace corvana {
namespace {

using ElsewhereTest = PlatformTest;

TEST_F(ElsewhereTest, JobsRunInTurnOffTheMainThreadAndTheirOutcomeComesBackOnIt)
{
    std::vector<int> done;
    const auto job = [&done](int number) {
        return [&done, number] {
            // The first job is the slow one, so with a second worker thread job 2 would finish
            // first and the order would show it.
            QThread::msleep(number == 1 ? 50 : 0);
            done.push_back(number);
            return QThread::currentThread();
        };
    };
    const Task<QThread*> first = Elsewhere::Run(job(1));
    const Task<QThread*> second = Elsewhere::Run(job(2));
    const Task<int> failing = Elsewhere::Run([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_TRUE(first.IsRunning()) << "the caller goes on at once";
    EXPECT_EQ(Elsewhere::Pending(), 3);

    EXPECT_THROW(Await(failing), std::runtime_error);
    EXPECT_NE(Await(first), QThread::currentThread());
    EXPECT_EQ(Await(second), Await(first));
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(Elsewhere::Pending(), 0);
}

TEST_F(ElsewhereTest, APlatformThatGoesWaitsForItsJobButGivesNothingBack)
{
    std::atomic<bool> ran = false;
    const Task<bool> job = Elsewhere::Run([&ran] {
        QThread::msleep(100);
        return ran = true;
    });
    // The destructor blocks until the job has run, so ran is true right after it. The result is
    // not delivered, which leaves the task neither running nor finished.
    platform.reset();
    EXPECT_TRUE(ran);
    QCoreApplication::processEvents();
    EXPECT_FALSE(job.IsRunning() || job.IsFinished());
    Restart();
}

} // namespace
} // namespace corvana
