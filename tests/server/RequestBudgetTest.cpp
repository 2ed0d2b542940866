#include "server/RequestBudget.h"

#include <QTest>

#include <gmock/gmock.h>

namespace corvana::server {
namespace {

constexpr qint64 MiB = 1 << 20;

/// A request as the budget sees it: what of it waits unread, and what it must gain to go forward, as the test says.
struct Request : RequestBudget::Holder {
    qint64 unread = 0;
    qint64 step = RequestBudget::StepBytes;
    bool stuck = false;
    int gaveWay = 0;
    int wentOn = 0;

    /// A step of it waits to be read.
    void Arrive() { unread = step; }

    Arrival Arriving() const override { return {.Unread = unread, .Step = step, .Stuck = stuck}; }
    void GiveWay() override { ++gaveWay; }
    void GoOn() override { ++wentOn; }
};

class Budget : public testing::Test {
protected:
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    RequestBudget budget{[this] { return now; }};

    /// Fills the budget with stalled small requests of 1 MiB each, the first the longest without a byte.
    void FillWithStalled()
    {
        for (Request& request : stalled)
            ASSERT_TRUE(budget.Take(request, MiB, false));
    }

    Request stalled[48];
};

// A request that is arriving makes those that have stalled give way, the one that has gone longest without a byte first
// and no more than it needs; one that is itself stalled, or that cannot be helped, makes none give way.
TEST_F(Budget, RequestsThatHaveStalledGiveWayOnlyToOneThatIsArriving)
{
    FillWithStalled();
    Request trickling;
    EXPECT_FALSE(budget.Take(trickling, MiB / 2, false));
    EXPECT_EQ(stalled[0].gaveWay, 0);

    Request arriving;
    arriving.Arrive();
    EXPECT_TRUE(budget.Take(arriving, 2 * MiB - MiB / 2, false));
    EXPECT_EQ(stalled[0].gaveWay, 1);
    EXPECT_EQ(stalled[1].gaveWay, 1);
    EXPECT_EQ(stalled[2].gaveWay, 0);

    // Those whose bytes are arriving never give way, however long ago their last byte came.
    for (Request& request : stalled)
        request.Arrive();
    Request another;
    another.Arrive();
    EXPECT_FALSE(budget.Take(another, MiB, false));
    EXPECT_TRUE(std::ranges::all_of(std::span(stalled).subspan(2), [](const Request& r) { return r.gaveWay == 0; }));
}

// Requests that have each read part of themselves and wait for room to read more, with more of them unread, never
// let each other in; one that arrives makes them give way, so that a save is let in beside heads that all came in
// pieces.
TEST_F(Budget, RequestsThatWaitToReadMoreOfThemselvesGiveWayToOneThatArrives)
{
    for (Request& request : stalled) {
        request.Arrive();
        ASSERT_TRUE(budget.Take(request, MiB, false));
        request.stuck = true;
    }
    Request save;
    save.Arrive();
    EXPECT_TRUE(budget.Take(save, MiB, false));
    EXPECT_EQ(stalled[0].gaveWay, 1);
    EXPECT_EQ(stalled[1].gaveWay, 0);
}

// A large share is room on disk: the largest bodies fill it so many at a time, and take none of the memory that saves
// need; those that have stalled give way to a large one, never to a save, and no save gives way to them.
TEST_F(Budget, LargeSharesTakeRoomOnDiskNotTheMemoryOfSaves)
{
    constexpr qint64 Fit = RequestBudget::LargeBytes / (8 * MiB);
    Request large[Fit + 1];
    for (qint64 i = 0; i < Fit; ++i)
        EXPECT_TRUE(budget.Take(large[i], 8 * MiB, true)) << i;
    EXPECT_FALSE(budget.Take(large[Fit], 8 * MiB, true));
    Request save;
    EXPECT_TRUE(budget.Take(save, RequestBudget::TotalBytes, false));
    // Let in, a large share that has gained a step in the last second is not cut off by another that is arriving.
    for (qint64 i = 0; i < Fit; ++i)
        budget.Heard(large[i], RequestBudget::StepBytes);
    large[Fit].Arrive();
    EXPECT_FALSE(budget.Take(large[Fit], 8 * MiB, true));
    EXPECT_EQ(large[0].gaveWay, 0);

    now += 2 * RequestBudget::StallsAfter;
    EXPECT_TRUE(budget.Take(large[Fit], 8 * MiB, true));
    EXPECT_EQ(large[0].gaveWay, 1);
    EXPECT_EQ(large[1].gaveWay, 0);
    EXPECT_EQ(save.gaveWay, 0) << "a save holds no room on disk";
    Request another;
    another.Arrive();
    EXPECT_TRUE(budget.Take(another, MiB, false));
    EXPECT_EQ(save.gaveWay, 1);
    EXPECT_EQ(large[1].gaveWay, 0) << "a large share holds no memory";
}

// A large request has stalled once a second has passed since its last step, however many bytes trickle in meanwhile,
// and then gives way to one that is arriving; being let in is no step. A small one gives way as soon as no step of it
// waits unread.
TEST_F(Budget, ALargeRequestStallsASecondAfterItsLastStepASmallOneAtOnce)
{
    const struct {
        const char* name;
        qint64 share;
        bool large;
        /// What the server reads of it in its first second, and in each second after.
        qint64 first;
        qint64 after;
        /// The second in which it gives way, if any.
        std::optional<int> givesWayIn;
    } cases[] = {
        {"a save that trickles a byte a second", MiB, false, 1, 1, 0},
        {"a bug report that trickles a byte a second", 8 * MiB, true, 1, 1, 0},
        {"a save that stops a byte short", MiB, false, MiB - 1, 0, 0},
        {"a bug report that stops a byte short", 8 * MiB, true, 8 * MiB - 1, 0, 1},
        {"a save that gains a step a second, read as it comes", MiB, false, RequestBudget::StepBytes,
         RequestBudget::StepBytes, 0},
        {"a bug report that gains a step a second",
         8 * MiB,
         true,
         RequestBudget::StepBytes,
         RequestBudget::StepBytes,
         {}},
    };
    for (const auto& [name, share, large, first, after, givesWayIn] : cases) {
        RequestBudget budget([this] { return now; });
        // The rest of its room is held by one that is arriving.
        Request others;
        others.Arrive();
        ASSERT_TRUE(
            budget.Take(others, (large ? RequestBudget::LargeBytes : RequestBudget::TotalBytes) - share, large));
        Request request;
        ASSERT_TRUE(budget.Take(request, share, large)) << name;
        // One that has just come, each second.
        Request next[3];
        std::optional<int> gaveWayIn;
        for (int second = 0; second < 3 && !gaveWayIn; ++second) {
            budget.Heard(request, second == 0 ? first : after);
            now += RequestBudget::StallsAfter * 9 / 10;
            next[second].Arrive();
            if (budget.Take(next[second], share, large))
                gaveWayIn = second;
            now += RequestBudget::StallsAfter / 10;
        }
        EXPECT_EQ(gaveWayIn, givesWayIn) << name;
        EXPECT_EQ(request.gaveWay, givesWayIn ? 1 : 0) << name;
        EXPECT_EQ(others.gaveWay, 0) << name;
    }
}

// A body arrives by steps of its own: a head that came whole lets its request make none give way, so that clients that
// send a head and then trickle, again and again as they are let go, never cut off each other. A body whose first bytes
// wait unread is arriving. A small request that holds only its head's bytes gives way at once.
TEST_F(Budget, ABodyArrivesByStepsOfItsOwnNotByItsHeads)
{
    Request trickling;
    Request report;
    for (Request* request : {&trickling, &report}) {
        // A head goes forward by a trickle of its bytes.
        request->step = 64;
        ASSERT_TRUE(budget.Take(*request, 200, false));
        budget.Heard(*request, 200);
        budget.HeadDone(*request);
        request->step = RequestBudget::StepBytes;
    }
    Request onDisk[RequestBudget::LargeBytes / (2 * MiB)];
    for (Request& request : onDisk)
        ASSERT_TRUE(budget.Take(request, 2 * MiB, true));

    EXPECT_FALSE(budget.Take(trickling, 2 * MiB, true)) << "a head makes no body arriving";
    EXPECT_TRUE(std::ranges::none_of(onDisk, [](const Request& r) { return r.gaveWay > 0; }));
    EXPECT_EQ(report.gaveWay, 0);

    report.Arrive();
    EXPECT_TRUE(budget.Take(report, 2 * MiB, true));
    EXPECT_EQ(onDisk[0].gaveWay, 1);
    EXPECT_EQ(onDisk[1].gaveWay, 0);

    for (int i = 0; i < 47; ++i)
        ASSERT_TRUE(budget.Take(stalled[i], MiB, false));
    Request save;
    save.Arrive();
    EXPECT_TRUE(budget.Take(save, MiB, false));
    EXPECT_EQ(trickling.gaveWay, 1);
    EXPECT_EQ(stalled[0].gaveWay, 1);
    EXPECT_EQ(stalled[1].gaveWay, 0);

    now += RequestBudget::StallsAfter;
    Request later;
    later.Arrive();
    ASSERT_TRUE(budget.Take(later, 2 * MiB, true));
    EXPECT_EQ(report.gaveWay, 0) << "one whose bytes wait unread has not stalled";
    EXPECT_EQ(onDisk[1].gaveWay, 1);
}

// Its head spares no large request: one let in as its head came, that has sent nothing of its body, gives way at once
// to one that arrives, as a small one does, so that bodies that trickle hold no room for a second each time they are
// let in.
TEST_F(Budget, AHeadSparesNoLargeRequest)
{
    Request others;
    others.Arrive();
    ASSERT_TRUE(budget.Take(others, RequestBudget::LargeBytes - 2 * MiB, true));
    Request trickling;
    trickling.step = 64;
    ASSERT_TRUE(budget.Take(trickling, 200, false));
    budget.Heard(trickling, 200);
    budget.HeadDone(trickling);
    trickling.step = RequestBudget::StepBytes;
    ASSERT_TRUE(budget.Take(trickling, 2 * MiB, true));

    Request report;
    report.Arrive();
    EXPECT_TRUE(budget.Take(report, 2 * MiB, true));
    EXPECT_EQ(trickling.gaveWay, 1);
    EXPECT_EQ(others.gaveWay, 0);
}

// A request that the server keeps waiting stops gaining once its bytes fill the system's window, and is no longer
// arriving; but it has not stalled, and when those that hold the room stall after it began to wait, they give way to
// it. So a bug report that comes while others are still within their second is let in once they have stalled.
TEST_F(Budget, ARequestKeptWaitingMakesThoseThatStallLaterGiveWay)
{
    // They fill the room for large requests.
    Request large[RequestBudget::LargeBytes / MiB];
    for (Request& request : large) {
        request.Arrive();
        ASSERT_TRUE(budget.Take(request, MiB, true));
        budget.Heard(request, request.unread);
        request.unread = 0;
    }
    Request report;
    report.Arrive();
    EXPECT_FALSE(budget.Take(report, MiB, true)) << "those that hold the room are within their second";
    budget.Wait(report, MiB, true);

    now += 2 * RequestBudget::StallsAfter;
    ASSERT_TRUE(QTest::qWaitFor([&] { return report.wentOn == 1; }, 5000));
    EXPECT_EQ(large[0].gaveWay, 1);
    EXPECT_EQ(large[1].gaveWay, 0);

    // A trickle that waits unread makes none give way.
    Request trickling;
    trickling.unread = 10;
    EXPECT_FALSE(budget.Take(trickling, MiB, true));
    EXPECT_EQ(large[1].gaveWay, 0);
}

// Those that wait are let in as room comes back: those that are arriving first, the last to come first, then those
// that the server keeps waiting, whose bytes fill a window that cannot grow, then those that have stalled, in the order
// in which they came; and a large request that does not fit keeps no small one out.
TEST_F(Budget, WaitingRequestsAreLetInArrivingOnesFirst)
{
    FillWithStalled();
    Request onDisk;
    onDisk.Arrive();
    ASSERT_TRUE(budget.Take(onDisk, RequestBudget::LargeBytes, true));
    for (Request& request : stalled)
        request.Arrive();
    Request kept;
    kept.Arrive();
    EXPECT_FALSE(budget.Take(kept, MiB, false));
    budget.Wait(kept, MiB, false);
    now += 2 * RequestBudget::StallsAfter;

    Request silent;
    Request arriving;
    arriving.Arrive();
    Request small;
    small.Arrive();
    Request large;
    large.Arrive();
    for (auto [request, bytes, isLarge] :
         {std::tuple{&silent, MiB, false}, {&large, 30 * MiB, true}, {&arriving, MiB, false}, {&small, MiB, false}})
        budget.Wait(*request, bytes, isLarge);

    budget.Settle(stalled[0], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return small.wentOn == 1; }, 5000));
    EXPECT_EQ(arriving.wentOn, 0) << "of those that arrive, the last to come goes first";
    budget.Settle(stalled[1], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arriving.wentOn == 1; }, 5000));
    EXPECT_EQ(kept.wentOn, 0) << "one that the server keeps waiting comes after those that arrive";
    EXPECT_EQ(silent.wentOn, 0);
    EXPECT_EQ(large.wentOn, 0);

    budget.Settle(stalled[2], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.wentOn == 1; }, 5000));
    EXPECT_EQ(silent.wentOn, 0) << "a stalled one waits behind one that the server keeps waiting";

    budget.Settle(stalled[3], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.wentOn == 1; }, 5000));
    EXPECT_EQ(large.wentOn, 0);
    for (Request& request : stalled)
        budget.Leave(request);
    QTest::qWait(static_cast<int>(2 * RequestBudget::RetrySoon.count()));
    EXPECT_EQ(large.wentOn, 0) << "memory given back makes no room on disk";
    budget.Leave(onDisk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return large.wentOn == 1; }, 5000));
    EXPECT_TRUE(std::ranges::none_of(stalled, [](const Request& r) { return r.gaveWay > 0; }));
}

} // namespace
} // namespace corvana::server
