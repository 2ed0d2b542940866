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

/// Defines the table `ranked (userID, value, place)`. Ties go by id, so that no two pages overlap.
Sql WithPlaces(const QString& sortBy)
{
    return "WITH scored AS (SELECT userID," + RankedColumn(sortBy) +
           "AS value FROM rankings), ranked AS (SELECT userID, value,"
           " ROW_NUMBER() OVER (ORDER BY LENGTH(value) DESC, value DESC, userID) AS place FROM scored)";
}

Json RankingEntryOf(const Row& row)
{
    // One value beyond the game's range would make the whole page unreadable for everyone.
    const Decimal value = Decimal::Parse(row.Text("Value")).value_or(Decimal::MaxValue());
    return row.ToJson().Set("Value", Json(value, DecimalStyle::Compact));
}

Reply RankingPage(Store& store, const Request& request)
{
    const Sql places = WithPlaces(request.Text("sortBy"));
    const Sql page = places +
                     "SELECT place AS id, userID, COALESCE(userName, '') AS Name, COALESCE(image, 0) AS ImageID,"
                     " value AS Value, COALESCE(flag, 0) AS flag"
                     " FROM ranked LEFT JOIN players USING (userID) ORDER BY place LIMIT ? OFFSET ?";
    Json entries = Json::Array();
    for (const Row& row : store.Query(page, Paging::Size, Paging::Offset(request)))
        entries.Append(RankingEntryOf(row));

    const qint64 own = store.Number(places + "SELECT place FROM ranked WHERE userID = ?", request.UserId());
    return Reply::Bare(Json::Object({{"rankings", entries}, {"userPosition", own > 0 ? Json(own) : Json()}}));
}

} // namespace

void AddRankingRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS rankings (
        userID TEXT PRIMARY KEY, power TEXT NOT NULL, points TEXT NOT NULL, kills TEXT NOT NULL))");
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
