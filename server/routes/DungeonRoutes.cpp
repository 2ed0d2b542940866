#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

constexpr int CaveLeaderboardLength = 100;

/// Scores arrive repeated and out of order, so only a higher one counts.
Reply KeepCaveScore(Store& store, const Request& request)
{
    store.Execute(R"(INSERT INTO caveScores (userID, caveLevel, level, score, arrival)
        VALUES (?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(arrival), 0) + 1 FROM caveScores WHERE caveLevel = ?2))
        ON CONFLICT (caveLevel, userID) DO UPDATE SET
            level = MAX(level, excluded.level),
            score = MAX(score, excluded.score),
            arrival = CASE WHEN excluded.score > score THEN excluded.arrival ELSE arrival END)",
                  request.UserId(), request.Int("caveLevel", 0), request.Int("level", 0), request.Long("score", 0));
    return Reply::Success(true);
}

Reply CaveLeaderboard(Store& store, const Request& request)
{
    const int caveLevel = request.Int("caveLevel", 0);
    const Sql ranked = R"(WITH ranked AS (
        SELECT *, ROW_NUMBER() OVER (ORDER BY score DESC, arrival) AS place FROM caveScores WHERE caveLevel = ?))";
    const Json topPlayers = store.QueryJson(ranked + R"(
        SELECT place AS id, userID, COALESCE(userName, '') AS name, COALESCE(image, 0) AS imageID, score,
            ranked.level AS level, COALESCE(flag, 0) AS flag
        FROM ranked LEFT JOIN players USING (userID) ORDER BY place LIMIT ?)",
                                            caveLevel, CaveLeaderboardLength);
    const auto own = store.First(ranked + "SELECT * FROM ranked WHERE userID = ?", caveLevel, request.UserId());
    return Reply::Success(Json::Object({
        {"topPlayers", topPlayers},
        {"playerRank", own ? own->Int("place") : 0},
        {"playerScore", own ? own->Long("score") : 0},
        {"playerLevel", own ? own->Int("level") : 0},
    }));
}

} // namespace

void AddDungeonRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    // Of two equal scores, the one with the lower `arrival` was reached first.
    store.Execute(R"(CREATE TABLE IF NOT EXISTS caveScores (
        caveLevel INTEGER NOT NULL, userID TEXT NOT NULL, level INTEGER NOT NULL, score INTEGER NOT NULL,
        arrival INTEGER NOT NULL, PRIMARY KEY (caveLevel, userID)))");
    server.OnDeleteAccount("DELETE FROM caveScores WHERE userID = ?1");

    server.Post("v1/Dungeon/SendScore.php", [&store](const Request& request) { return KeepCaveScore(store, request); });
    server.Post("v1/Dungeon/GetCaveLeaderboard.php",
                [&store](const Request& request) { return CaveLeaderboard(store, request); });
}

} // namespace corvana::server
