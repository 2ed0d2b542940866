#include "server/EventWindow.h"
#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

constexpr int MergeLeaderboardLength = 50;

Json MergeLeaderboard(Store& store, int windowId, const QString& userId)
{
    // Of two equal scores, the one that was reached first is ahead.
    const Sql places = R"(WITH places AS (
        SELECT ROW_NUMBER() OVER (ORDER BY score DESC, reachedAt, userID) AS id, userID, score
        FROM mergeScores WHERE windowID = ?))";
    const Json topPlayers = store.QueryJson(places + R"(
        SELECT places.id AS id, userID, IFNULL(userName, '') AS name, IFNULL(image, 0) AS imageID, score,
               IFNULL(level, 0) AS level, IFNULL(flag, 0) AS flag
        FROM places LEFT JOIN players USING (userID) ORDER BY places.id LIMIT ?)",
                                            windowId, MergeLeaderboardLength);
    const std::optional<Row> own =
        store.First(places + "SELECT id, score FROM places WHERE userID = ?", windowId, userId);
    return Json::Object({
        {"topPlayers", topPlayers},
        {"playerRank", own ? own->Int("id") : 0},
        {"playerScore", own ? own->Long("score") : 0},
    });
}

} // namespace

void AddMergeEventRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS mergeScores (
        windowID INTEGER NOT NULL, userID TEXT NOT NULL, score INTEGER NOT NULL, reachedAt INTEGER NOT NULL,
        PRIMARY KEY (windowID, userID)))");
    server.OnDeleteAccount("DELETE FROM mergeScores WHERE userID = ?1");

    server.Post("v1/WA/SendScore.php", [&server, &store](const Request& request) {
        const EventWindow window = EventWindow::Current(server);
        if (!window.Contains(server.Now()))
            return Reply::Status("error", "No event is running.");
        // Sends repeat and may overtake each other, so the highest one holds.
        store.Execute(R"(INSERT INTO mergeScores (windowID, userID, score, reachedAt) VALUES (?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET score = excluded.score, reachedAt = excluded.reachedAt
            WHERE excluded.score > score)",
                      window.Id, request.UserId(), request.Long("score", 0), server.Now().ToUnixMilliseconds());
        return Reply::Success(true);
    });

    server.Post("v1/WA/GetLeaderboard.php", [&server, &store](const Request& request) {
        return Reply::Success(MergeLeaderboard(store, EventWindow::Current(server).Id, request.UserId()));
    });
}

} // namespace corvana::server
