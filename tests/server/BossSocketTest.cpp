/*
 * Lets two fighters hit the boss through the ev/ socket and checks the health frames that come
 * back: the same for both, falling, and no more than the ticks allow. A third fighter then joins
 * late, to show the first frame and the silence without hits.
 */
#include "ServerFixture.h"

#include <QElapsedTimer>

namespace corvana::server {
namespace {

class BossSocket : public ServerFixture {
protected:
    static void Hit(Client& fighter, int damage)
    {
        fighter.Send(Json::Object({{"type", 2}, {"userID", Ann}, {"damage", damage}}).Write());
    }

    static std::vector<int> Healths(const Client& fighter)
    {
        std::vector<int> healths;
        for (const Json& frame : fighter.received)
            healths.push_back(frame["bossHealth"].ToInt());
        return healths;
    }
};

TEST_F(BossSocket, SendsEachFighterTheLatestHealthAtMostOnceATickAndNothingWithoutHits)
{
    const auto ann = Connect("ev/");
    const auto bob = Connect("ev/");
    ASSERT_TRUE(HasReceived(*ann, 1));
    ASSERT_TRUE(HasReceived(*bob, 1));
    EXPECT_EQ(ann->received[0], Json::Object({{"type", 1}, {"bossHealth", 100'000}, {"timeLeft", 24 * 3600}}));

    now = now.AddSeconds(60);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int hit = 0; hit < 100; ++hit) {
        Hit(*ann, 10);
        Hit(*bob, 10);
    }
    // 200 hits of 10 take 2000 from 100,000, which leaves 98,000.
    const auto sawTheLastHit = [](const Client& fighter) {
        return !fighter.received.empty() && fighter.received.back()["bossHealth"] == 98'000;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return sawTheLastHit(*ann) && sawTheLastHit(*bob); }, 30'000));
    // However slowly this machine took the hits in, no more ticks than this can have passed.
    const qint64 ticks = elapsed.elapsed() / 100 + 1;

    EXPECT_EQ(Healths(*ann), Healths(*bob));
    const std::vector<int> healths = Healths(*ann);
    // The first frame came on connecting and not from a tick, hence the 1 taken off. After 250 ms,
    // ticks is 3, so at most 4 frames may have come.
    EXPECT_LE(qint64(healths.size()) - 1, ticks) << "frames after 200 hits";
    // Sorted and without equal neighbours means that each frame shows less health than the one
    // before.
    EXPECT_TRUE(std::ranges::is_sorted(healths, std::ranges::greater()));
    EXPECT_EQ(std::ranges::adjacent_find(healths), healths.end()) << "a frame without a hit before it";
    EXPECT_EQ(ann->received.back()["timeLeft"], 24 * 3600 - 60);

    // A fighter who comes in sees the health at once; without hits, nobody is sent anything more.
    const auto cat = Connect("ev/");
    ASSERT_TRUE(HasReceived(*cat, 1));
    EXPECT_EQ(cat->received[0]["bossHealth"], 98'000);
    const std::size_t sent = ann->received.size();
    QTest::qWait(300);
    EXPECT_EQ(ann->received.size(), sent);
    EXPECT_EQ(cat->received.size(), 1u);
}

} // namespace
} // namespace corvana::server
