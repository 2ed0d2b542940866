#include "server/UnsentBudget.h"

#include <QTest>

#include <gmock/gmock.h>

namespace corvana::server {
namespace {

constexpr qint64 MiB = 1 << 20;

/// A connection as the budget sees it, which leaves the budget when it is let go, as a real one does.
struct Connection : UnsentBudget::Holder {
    explicit Connection(UnsentBudget& budget) : budget(budget) {}

    void LetGo() override
    {
        ++letGo;
        budget.Leave(*this);
    }

    UnsentBudget& budget;
    int letGo = 0;
};

// When the budget is full, the connection whose client has gone longest without taking anything goes, and no more than
// make room: the one that has just written goes last, and taking a little moves a connection to the back of the line.
TEST(UnsentBudget, LetsGoFirstOfTheConnectionWhoseClientHasTakenNothingForLongest)
{
    UnsentBudget budget;
    Connection first(budget), second(budget), third(budget), writer(budget);
    budget.Add(first, 20 * MiB);
    budget.Add(second, 20 * MiB);
    budget.Add(third, 20 * MiB);
    budget.Taken(first, 1);

    budget.Add(writer, 10 * MiB);
    EXPECT_EQ(second.letGo, 1);
    EXPECT_EQ(third.letGo + first.letGo + writer.letGo, 0);
    EXPECT_EQ(budget.Held(), 50 * MiB - 1);

    // Once nothing is left unsent, a connection holds no place at all.
    budget.Taken(third, 20 * MiB);
    budget.Add(writer, 35 * MiB);
    EXPECT_EQ(first.letGo, 1);
    EXPECT_EQ(third.letGo + writer.letGo, 0);
    EXPECT_EQ(budget.Held(), 45 * MiB);
}

// One large piece that many connections send, such as the event package, is counted once, until the last of them has
// sent it or gone.
TEST(UnsentBudget, CountsAPieceThatConnectionsShareOnce)
{
    UnsentBudget budget;
    const QByteArray package(30 * MiB, 'z');
    std::vector<std::unique_ptr<Connection>> clients;
    for (int i = 0; i < 40; ++i) {
        clients.push_back(std::make_unique<Connection>(budget));
        budget.AddShared(*clients.back(), package);
    }
    EXPECT_EQ(budget.Held(), 30 * MiB);
    EXPECT_TRUE(std::ranges::all_of(clients, [](const auto& client) { return client->letGo == 0; }));

    for (int i = 0; i < 39; ++i)
        budget.TakenShared(*clients[i], package);
    EXPECT_EQ(budget.Held(), 30 * MiB);
    budget.TakenShared(*clients.back(), package);
    EXPECT_EQ(budget.Held(), 0);

    // A copy is another piece.
    budget.AddShared(*clients[0], package);
    budget.AddShared(*clients[1], QByteArray(package.constData(), package.size()));
    EXPECT_EQ(budget.Held(), 60 * MiB);
}

// A client that takes nothing of what waits for it is let go once its time is up, however little waits; one that keeps
// taking a little is kept.
TEST(UnsentBudget, LetsGoOfAConnectionWhoseClientTakesNothingForItsTime)
{
    UnsentBudget budget(std::chrono::milliseconds(300));
    Connection silent(budget), slow(budget);
    // Started first, since the silence counts from the moment that the bytes were added.
    QElapsedTimer clock;
    clock.start();
    budget.Add(silent, 100);
    budget.Add(slow, MiB);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            budget.Taken(slow, 1);
            return silent.letGo > 0;
        },
        10'000));
    EXPECT_GE(clock.elapsed(), 300);
    for (int step = 0; step < 8; ++step) {
        QTest::qWait(50);
        budget.Taken(slow, 1);
    }
    EXPECT_EQ(slow.letGo, 0);
    EXPECT_GT(budget.Held(), MiB - 1000);
}

} // namespace
} // namespace corvana::server
