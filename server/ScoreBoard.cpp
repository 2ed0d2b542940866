/*
 * Keeps one row for each player, kind and number in a single table, and works out places only when
 * they are asked for. Report folds a new result into the player's row, and Standings numbers a
 * board's rows by score and then by arrival. CreateTable must have run before either.
 */
#include "server/ScoreBoard.h"

#include "server/LocalServer.h"

namespace corvana::server {

void ScoreBoard::CreateTable(LocalServer& server)
{
    server.GetStore().Execute(R"(CREATE TABLE IF NOT EXISTS scores (
        kind TEXT NOT NULL, number INTEGER NOT NULL, userID TEXT NOT NULL, score INTEGER NOT NULL, level INTEGER,
        arrival INTEGER NOT NULL, PRIMARY KEY (kind, number, userID)))");
    server.OnDeleteAccount("DELETE FROM scores WHERE userID = ?1");
}

void ScoreBoard::Report(const QString& userId, qint64 score, std::optional<int> level)
{
    // A tie keeps its old arrival: after 500 with arrival 3, another 500 stays at 3, while 600
    // takes the board's highest arrival plus one.
    store_.Execute(R"(INSERT INTO scores (kind, number, userID, score, level, arrival)
        VALUES (?1, ?2, ?3, ?4, ?5, (SELECT IFNULL(MAX(arrival), 0) + 1 FROM scores WHERE kind = ?1 AND number = ?2))
        ON CONFLICT DO UPDATE SET
            score = MAX(score, excluded.score),
            level = MAX(level, excluded.level),
            arrival = IIF(excluded.score > score, excluded.arrival, arrival))",
                   kind_, number_, userId, score, level);
}

Json ScoreBoard::Standings(const QString& userId, int length) const
{
    const Sql withPlaces = R"(WITH places AS (
        SELECT ROW_NUMBER() OVER (ORDER BY score DESC, arrival) AS id, userID, IFNULL(userName, '') AS name,
            IFNULL(image, 0) AS imageID, score, COALESCE(scores.level, players.level, 0) AS level,
            IFNULL(flag, 0) AS flag
        FROM scores LEFT JOIN players USING (userID) WHERE kind = ? AND number = ?))";
    const Json best = store_.QueryJson(withPlaces + "SELECT * FROM places ORDER BY id LIMIT ?", kind_, number_, length);
    // The filter stands outside places, so the player is numbered among the whole board: one in
    // 250th place gets 250 even when length is 50.
    const auto own = store_.First(withPlaces + "SELECT * FROM places WHERE userID = ?", kind_, number_, userId);
    return Json::Object({
        {"topPlayers", best},
        {"playerRank", own ? own->Int("id") : 0},
        {"playerScore", own ? own->Long("score") : 0},
        {"playerLevel", own ? own->Int("level") : 0},
    });
}

} // namespace corvana::server
