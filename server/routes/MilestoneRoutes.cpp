#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddMilestoneRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS milestones (
        level INTEGER NOT NULL, userID TEXT, place INTEGER NOT NULL, UNIQUE (level, userID)))");
    // The place stays taken, so that nobody is announced as a second "first".
    server.OnDeleteAccount("UPDATE milestones SET userID = NULL WHERE userID = ?1");

    // A game may ask at every kill, and is always told the same place.
    server.Post("v1/Check/PlayerLevel.php", [&store](const Request& request) {
        const int level = request.Int("level", 0);
        store.Execute("INSERT OR IGNORE INTO milestones SELECT ?1, ?2, COUNT(*) + 1 FROM milestones WHERE level = ?1",
                      level, request.UserId());
        return Reply::Success(
            store.Number("SELECT place FROM milestones WHERE level = ? AND userID = ?", level, request.UserId()));
    });
}

} // namespace corvana::server
