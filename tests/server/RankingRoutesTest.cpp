#include "ServerFixture.h"

#include <QElapsedTimer>

namespace corvana::server {

namespace {

class RankingRoutes : public ServerFixture {
protected:
    struct Ranked {
        QString userId;
        QString name;
        QString power, points, kills;

        const QString& Value(const QString& sortBy) const
        {
            return sortBy == "Power" ? power : sortBy == "Points" ? points : kills;
        }
    };

    static QString PlayerId(int number) { return QString("P%1").arg(number, 15, 10, QChar('0')); }

    void Rank(const Ranked& player)
    {
        const Json values = Json::Object(
            {{"userID", player.userId}, {"power", player.power}, {"points", player.points}, {"kills", player.kills}});
        const QString data = Scrambler::ToBase64(Scrambler::SwapPairs(values.Write()));
        EXPECT_EQ(Send(Post("v1/Ranking/SetRanking.php").Field("data", data)).Body, "success");
    }

    Json Page(const QString& userId, const QString& sortBy, int offset)
    {
        return Ask(
            Post("v1/Ranking/GetRanking.php").Field("offset", offset).Field("sortBy", sortBy).Field("userID", userId));
    }

    /// Fills the table with a query of its own, which is much faster than asking once for each player.
    void SeedPlayers(int count)
    {
        server->GetStore().Execute(R"(WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers
                WHERE n < ?1)
            INSERT INTO rankings (userID, power, points, kills)
            SELECT printf('P%015d', n), CAST(n * 7919 % 100003 AS TEXT), CAST(n % 1000 AS TEXT), CAST(n AS TEXT)
            FROM numbers)",
                                   count);
    }
};

TEST_F(RankingRoutes, NumberEveryPageByValueThenAccountAndPlaceTheAskingPlayer)
{
    // Ties everywhere, values of every length up to the largest one, players with and without a profile, and ids
    // that arrive in another order than they sort.
    const QStringList values{
        "0", "9", "10", "10", "99", "100", "79228162514264337593543950335", "79228162514264337593543950334"};
    std::vector<Ranked> players;
    for (int number = 1; number <= 45; ++number) {
        const int mixed = number * 17 % 45;
        players.push_back({PlayerId(mixed), mixed % 3 ? QString("Lord %1").arg(mixed) : QString(""),
                           values[mixed % values.size()], values[mixed * 3 % 5], QString::number(mixed % 4 * 1000)});
    }
    for (const Ranked& player : players) {
        Rank(player);
        if (!player.name.isEmpty())
            SetProfile(player.userId, player.name);
    }
    const QString unranked = PlayerId(99);

    for (const QString sortBy : {"Power", "Points", "Kills"}) {
        std::vector<Ranked> expected = players;
        std::ranges::sort(expected, [&](const Ranked& a, const Ranked& b) {
            const QString& x = a.Value(sortBy);
            const QString& y = b.Value(sortBy);
            if (x.size() != y.size())
                return x.size() > y.size();
            return x != y ? x > y : a.userId < b.userId;
        });
        for (int offset = 0; offset <= 60; offset += 20) {
            const Json page = Page(expected[5].userId, sortBy, offset);
            const Json rankings = page["rankings"];
            ASSERT_EQ(rankings.Size(), std::clamp(45 - offset, 0, 20)) << sortBy.toStdString() << offset;
            for (int row = 0; row < rankings.Size(); ++row) {
                const Ranked& player = expected[offset + row];
                const Json entry = rankings[row];
                EXPECT_EQ(entry["id"], offset + row + 1);
                EXPECT_EQ(entry["userID"], player.userId) << sortBy.toStdString() << " place " << offset + row + 1;
                EXPECT_EQ(entry["Name"], player.name);
                EXPECT_EQ(entry["Value"].Write(), player.Value(sortBy));
                EXPECT_EQ(entry["ImageID"], 0);
                EXPECT_EQ(entry["flag"], 0);
            }
            EXPECT_EQ(page["userPosition"], 6);
        }
        for (int place : {1, 2, 3, 4, 23, 44, 45})
            EXPECT_EQ(Page(expected[place - 1].userId, sortBy, 0)["userPosition"], place) << sortBy.toStdString();
        EXPECT_TRUE(Page(unranked, sortBy, 0)["userPosition"].IsNull());
    }
}

TEST_F(RankingRoutes, AnswerAPageAtTwoHundredThousandPlayersAsQuicklyAsAtTwoHundred)
{
    SeedPlayers(200'000);
    const QString last = PlayerId(200'000);

    QElapsedTimer timer;
    timer.start();
    const Json first = Page(last, "Kills", 0);
    const Json deep = Page(PlayerId(1), "Kills", 199'980);
    const Json power = Page(last, "Power", 100'000);
    EXPECT_LT(timer.elapsed(), 1500) << "three pages";

    EXPECT_EQ(first["rankings"][0]["userID"], last);
    EXPECT_EQ(first["userPosition"], 1);
    EXPECT_EQ(deep["rankings"].Size(), 20);
    EXPECT_EQ(deep["rankings"][19]["userID"], PlayerId(1));
    EXPECT_EQ(deep["rankings"][19]["id"], 200'000);
    EXPECT_EQ(deep["userPosition"], 200'000);
    EXPECT_EQ(power["rankings"][0]["id"], 100'001);
}

} // namespace

} // namespace corvana::server
