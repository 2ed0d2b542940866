#include "server/LocalServer.h"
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
}

} // namespace corvana::server
