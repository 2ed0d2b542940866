/*
 * Stores profiles, names and reports about players. Profile and name changes arrive scrambled and
 * go on to Players, while reports are plain and are kept in a table of their own.
 */
#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddProfileRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    // The key allows one row for each reporter, reported player and type. With types 0 and 1, one
    // player can hold at most two reports against another.
    store.Execute(R"(CREATE TABLE IF NOT EXISTS playerReports (
        userID TEXT NOT NULL, reportedID TEXT NOT NULL, reportType INTEGER NOT NULL, createTime INTEGER NOT NULL,
        PRIMARY KEY (userID, reportedID, reportType)))");
    server.OnDeleteAccount("DELETE FROM playerReports WHERE userID = ?1 OR reportedID = ?1");

    server.Post("v1/Setting/SetUser.php", [&server](const Request& request) {
        const Request profile = request.Scrambled();
        // The profile replaces the stored one, where a number that is missing becomes 0. No game sends one as null.
        for (const QString key : {"gender", "flag", "image", "level"})
            Require(!profile.IsNull(key), key + " is not a number.");
        Players::Update(server, profile);
        return Reply::Success(0);
    });

    server.Post("v1/Setting/SetUserName.php", [&server](const Request& request) {
        const Request change = request.Scrambled();
        const QString name = change.Text("userName");
        // Both checks come before anything is stored, so a refused name leaves the player as
        // before. A name that is both forbidden and taken is answered as "banned". The ID comes
        // from the unscrambled change, like the name.
        if (!Players::IsAllowedName(name, change.UserId()))
            return Reply::Status("banned");
        if (Players::IsNameTaken(server, name, change.UserId()))
            return Reply::Status("exists");
        Players::Remember(server, change);
        Players::Rename(server, change.UserId(), name);
        return Reply::Success();
    });

    server.Post("v1/Setting/Report.php", [&server, &store](const Request& request) {
        // Repeating a report replaces the earlier row and so moves its createTime forward, rather
        // than adding to the count.
        store.Execute("REPLACE INTO playerReports (userID, reportedID, reportType, createTime) VALUES (?, ?, ?, ?)",
                      request.UserId(), request.UserId("reportedID"), request.Int("reportType", 0, 1),
                      server.Now().ToUnixSeconds());
        return Reply::Text("success");
    });
}

} // namespace corvana::server
