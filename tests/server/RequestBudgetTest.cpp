#include "server/RequestBudget.h"

#include <QTest>

#include <gmock/gmock.h>

namespace corvana::server {
namespace {

constexpr qint64 MiB = 1 << 20;

/// A request as the budget sees it, whose bytes arrive or not as the test says.
struct Request : RequestBudget::Holder {
    bool arriving = false;
    int gaveWay = 0;
    int wentOn = 0;

    bool IsArriving() const override { return arriving; }
    void GiveWay() override { ++gaveWay; }
    void GoOn() override { ++wentOn; }
};

class Budget : public testing::Test {
protected:
    /// Fills the budget with stalled small requests of 1 MiB each, the first the longest without a byte.
    void FillWithStalled()
    {
        for (Request& request : stalled)
            ASSERT_TRUE(budget.Take(request, MiB, false));
    }

    RequestBudget budget;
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
    arriving.arriving = true;
    EXPECT_TRUE(budget.Take(arriving, 2 * MiB - MiB / 2, false));
    EXPECT_EQ(stalled[0].gaveWay, 1);
    EXPECT_EQ(stalled[1].gaveWay, 1);
    EXPECT_EQ(stalled[2].gaveWay, 0);

    // Those whose bytes are arriving never give way, however long ago their last byte came.
    for (Request& request : stalled)
        request.arriving = true;
    Request another;
    another.arriving = true;
    EXPECT_FALSE(budget.Take(another, MiB, false));
    EXPECT_TRUE(std::ranges::all_of(std::span(stalled).subspan(2), [](const Request& r) { return r.gaveWay == 0; }));
}

// A large share never takes the room kept for small requests, however much of the rest is free.
TEST_F(Budget, LargeSharesLeaveTheRoomKeptForSaves)
{
    Request large[5];
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(budget.Take(large[i], 8 * MiB, true)) << i;
    EXPECT_FALSE(budget.Take(large[4], 8 * MiB, true));
    Request save;
    EXPECT_TRUE(budget.Take(save, RequestBudget::KeptForSmallBytes, false));
    // Let in, a large share that arrives again soon is not cut off by another that is arriving.
    large[4].arriving = true;
    EXPECT_FALSE(budget.Take(large[4], 8 * MiB, true));
    EXPECT_EQ(large[0].gaveWay, 0);
}

// Those that wait are let in as room comes back: those whose bytes are arriving first, each kind in the order in which
// they came, and a large request that does not fit keeps no small one out.
TEST_F(Budget, WaitingRequestsAreLetInArrivingOnesFirst)
{
    FillWithStalled();
    Request silent;
    Request arriving;
    arriving.arriving = true;
    Request small;
    small.arriving = true;
    Request large;
    large.arriving = true;
    for (auto [request, bytes, isLarge] :
         {std::tuple{&silent, MiB, false}, {&large, 30 * MiB, true}, {&arriving, MiB, false}, {&small, MiB, false}})
        budget.Wait(*request, bytes, isLarge);

    for (Request& request : stalled)
        request.arriving = true;
    budget.Settle(stalled[0], 0);
    budget.Settle(stalled[1], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arriving.wentOn + small.wentOn == 2; }, 5000));
    EXPECT_EQ(silent.wentOn, 0) << "a stalled one waits behind those that arrive";
    EXPECT_EQ(large.wentOn, 0);

    budget.Settle(stalled[2], 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.wentOn == 1; }, 5000));
    EXPECT_EQ(large.wentOn, 0);
    for (Request& request : stalled)
        budget.Leave(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return large.wentOn == 1; }, 5000));
}

} // namespace
} // namespace corvana::server
