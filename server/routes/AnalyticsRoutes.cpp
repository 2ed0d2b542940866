#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddAnalyticsRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS analytics (
        userID TEXT NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL, version INTEGER NOT NULL,
        time TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP))");
    server.OnDeleteAccount("DELETE FROM analytics WHERE userID = ?1");

    server.Post("v2/Product.php", [&store](const Request& request) {
        store.Execute("INSERT INTO analytics (userID, type, value, version) VALUES (?, ?, ?, ?)",
                      request.UserId("user"), request.Int("type", 1, 3), request.Int("value"), request.Int("version"));
        return Reply::Success();
    });
}

} // namespace corvana::server
