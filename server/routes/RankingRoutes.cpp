#include "server/LocalServer.h"
#include "server/Paging.h"
#include "server/routes/Routes.h"

#include <QRegularExpression>

namespace corvana::server {

namespace {

/// The values outgrow 64 bits, so they are kept as digits without leading zeros: order them by length, then as text.
QString RankedValue(const Request& values, const QString& name)
{
    static const QRegularExpression wholeNumber(R"(\A(0|[1-9][0-9]{0,28})\z)");
    const QString digits = values.Text(name);
    Require(wholeNumber.match(digits).hasMatch(), name + " is not a whole number.");
    return digits;
}

Sql RankedColumn(const QString& sortBy)
{
    if (sortBy == "Power")
        return "power";
    if (sortBy == "Points")
        return "points";
    Require(sortBy == "Kills", "sortBy names no ranking.");
    return "kills";
}

/// Ties go by id, so that no two pages overlap. Each ranking has an index in this order, so that a page and the
/// place of a player walk that index, never the whole table.
Sql RankingOrder(const Sql& column)
{
    return "ORDER BY LENGTH(" + column + ") DESC," + column + "DESC, userID";
}

Json RankingEntryOf(const Row& row)
{
    // One value beyond the game's range would make the whole page unreadable for everyone.
    const Decimal value = Decimal::Parse(row.Text("Value")).value_or(Decimal::MaxValue());
    return row.ToJson().Set("Value", Json(value, DecimalStyle::Compact));
}

/// The number of players ahead of this one, plus one; 0 for a player without values.
qint64 PlaceOf(Store& store, const Sql& column, const QString& userId)
{
    const Sql digits = "LENGTH(" + column + ")";
    const Sql countWhere = "SELECT COUNT(*) FROM rankings WHERE" + digits;
    const Sql own = "WITH me AS (SELECT" + digits + "AS digits," + column +
                    "AS value, userID FROM rankings WHERE userID = ?) SELECT 1" + //
                    "+ (" + countWhere + "> me.digits)" +                         //
                    "+ (" + countWhere + "= me.digits AND" + column + "> me.value)" + "+ (" + countWhere +
                    "= me.digits AND" + column + "= me.value AND userID < me.userID) FROM me";
    return store.Number(own, userId);
}

Reply RankingPage(Store& store, const Request& request)
{
    const Sql column = RankedColumn(request.Text("sortBy"));
    const int offset = Paging::Offset(request);
    // Only the page's own rows meet the profiles.
    const Sql page = "SELECT 0 AS id, userID, COALESCE(userName, '') AS Name, COALESCE(image, 0) AS ImageID,"
                     " value AS Value, COALESCE(flag, 0) AS flag FROM (SELECT userID," +
                     column + "AS value FROM rankings" + RankingOrder(column) +
                     "LIMIT ? OFFSET ?) LEFT JOIN players USING (userID)"
                     " ORDER BY LENGTH(value) DESC, value DESC, userID";
    Json entries = Json::Array();
    for (const Row& row : store.Query(page, Paging::Size, offset))
        entries.Append(RankingEntryOf(row).Set("id", offset + entries.Size() + 1));

    const qint64 own = PlaceOf(store, column, request.UserId());
    return Reply::Bare(Json::Object({{"rankings", entries}, {"userPosition", own > 0 ? Json(own) : Json()}}));
}

} // namespace

void AddRankingRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS rankings (
        userID TEXT PRIMARY KEY, power TEXT NOT NULL, points TEXT NOT NULL, kills TEXT NOT NULL))");
    store.Execute("CREATE INDEX IF NOT EXISTS rankingsByPower ON rankings (LENGTH(power) DESC, power DESC, userID)");
    store.Execute("CREATE INDEX IF NOT EXISTS rankingsByPoints ON rankings (LENGTH(points) DESC, points DESC, userID)");
    store.Execute("CREATE INDEX IF NOT EXISTS rankingsByKills ON rankings (LENGTH(kills) DESC, kills DESC, userID)");
    server.OnDeleteAccount("DELETE FROM rankings WHERE userID = ?1");

    server.Post("v1/Ranking/SetRanking.php", [&store](const Request& request) {
        const Request values = request.PairSwapped();
        store.Execute("REPLACE INTO rankings (userID, power, points, kills) VALUES (?, ?, ?, ?)", values.UserId(),
                      RankedValue(values, "power"), RankedValue(values, "points"), RankedValue(values, "kills"));
        return Reply::Text("success");
    });

    server.Post("v1/Ranking/GetRanking.php", [&store](const Request& request) { return RankingPage(store, request); });
}

} // namespace corvana::server
