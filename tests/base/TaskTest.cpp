/*
 * Checks coroutines that belong to an object, and the semaphore and callback list that build on
 * the same idea of ownership. Worker's methods wait for a TaskSource which the test finishes by
 * hand, so the order of events is fixed. A shared log shows what ran, and its use count shows
 * whether a coroutine still holds its copy.
 */
#include "base/Task.h"
#include "base/Callback.h"
#include "base/Semaphore.h"

#include <gmock/gmock.h>

namespace corvana {
namespace {

using testing::ElementsAre;

struct Worker : QObject {
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    Task<> Record(Task<int> input, std::shared_ptr<std::vector<int>> log) { log->push_back(co_await input); }

    Task<> RecordInTurn(Semaphore* turns, Task<int> input, std::shared_ptr<std::vector<int>> log)
    {
        // The slot is held until the coroutine ends, so whoever is next waits through the input as
        // well.
        const auto slot = co_await turns->Acquire();
        log->push_back(co_await input);
    }

    Task<int> Fail(Task<int> input)
    {
        // Waiting first makes the error arise after the caller has begun to wait.
        co_await input;
        throw std::runtime_error("refused");
    }
};

TEST(Task, ResultsAndErrorsReachTheWaiter)
{
    Worker worker;
    const TaskSource<int> first;
    const TaskSource<int> second;
    const auto doubled = worker.Double(worker.Double(first.Result()));
    const auto failed = worker.Double(worker.Fail(second.Result()));
    EXPECT_TRUE(doubled.IsRunning());

    first.Finish(5);
    second.Finish(0);
    // 5 is doubled twice. The error passes through the Double that waited for Fail and surfaces
    // when the value is asked for.
    EXPECT_EQ(doubled.Value(), 20);
    EXPECT_THROW(failed.Value(), std::runtime_error);
}

TEST(Task, EndsWithItsOwnerWhileTheServiceItAskedGoesOn)
{
    Worker service;
    auto panel = std::make_unique<Worker>();
    const auto log = std::make_shared<std::vector<int>>();
    const TaskSource<int> reply;
    // This task belongs to the service and the panel merely waits for it, so it outlives the panel
    // and still gives 2 * 4 = 8.
    const auto request = service.Double(reply.Result());
    panel->Record(request, log);

    panel.reset();
    EXPECT_EQ(log.use_count(), 1) << "the coroutine must have been destroyed";
    reply.Finish(4);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(request.Value(), 8);
}

TEST(Task, WaitingForWhatCanNeverFinishEndsTheWaiter)
{
    Worker worker;
    const auto log = std::make_shared<std::vector<int>>();
    // Optional, so that the source can be destroyed without having finished.
    std::optional<TaskSource<int>> source(std::in_place);
    worker.Record(worker.Double(source->Result()), log);
    source.reset();
    EXPECT_EQ(log.use_count(), 1);

    // The temporary source is gone by the end of this statement, so nothing could ever resume the
    // waiter.
    worker.Record(TaskSource<int>().Result(), log);
    EXPECT_EQ(log.use_count(), 1);
    EXPECT_TRUE(log->empty());
}

TEST(Semaphore, AdmitsInOrderAndSkipsTheDead)
{
    Semaphore turns;
    Worker worker;
    auto quitter = std::make_unique<Worker>();
    const auto log = std::make_shared<std::vector<int>>();
    const std::array<TaskSource<int>, 3> inputs;
    worker.RecordInTurn(&turns, inputs[0].Result(), log);
    quitter->RecordInTurn(&turns, inputs[1].Result(), log);
    worker.RecordInTurn(&turns, inputs[2].Result(), log);

    quitter.reset();
    // The third worker's input is ready, but its turn has not come while the first holds the slot.
    inputs[2].Finish(3);
    EXPECT_TRUE(log->empty());
    // Ending the first worker passes the slot over the destroyed quitter to the third, which
    // records its 3 at once.
    inputs[0].Finish(1);
    EXPECT_THAT(*log, ElementsAre(1, 3));
    EXPECT_FALSE(turns.IsHeld());
}

TEST(Callback, SkipsDeadOwnersAndSurvivesChangesWhileRaised)
{
    const QObject owner;
    auto mortal = std::make_unique<QObject>();
    Callback<int> callback;
    std::vector<int> heard;
    // Changes the list from within a call: the second handler's owner dies before its turn and is
    // skipped, while the third still runs and records 1 + 1 = 2. The next call finds an empty
    // list.
    callback.Add(&owner, [&](int value) {
        heard.push_back(value);
        mortal.reset();
        callback.Clear();
    });
    callback.Add(mortal.get(), [&](int) { heard.push_back(-1); });
    callback.Add(&owner, [&](int value) { heard.push_back(value + 1); });

    callback(1);
    callback(10);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_FALSE(callback);
}

} // namespace
} // namespace corvana
