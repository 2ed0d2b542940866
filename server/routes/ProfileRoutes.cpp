#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddProfileRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS playerReports (
        userID TEXT NOT NULL, reportedID TEXT NOT NULL, reportType INTEGER NOT NULL, createTime INTEGER NOT NULL,
        PRIMARY KEY (userID, reportedID, reportType)))");
    server.OnDeleteAccount("DELETE FROM playerReports WHERE userID = ?1 OR reportedID = ?1");

    server.Post("v1/Setting/SetUser.php", [&server](const Request& request) {
        Players::Update(server, request.Scrambled());
        return Reply::Success(0);
    });

    server.Post("v1/Setting/SetUserName.php", [&server](const Request& request) {
        const Request change = request.Scrambled();
        const QString name = change.Text("userName");
        if (!Players::IsAllowedName(name, change.UserId()))
            return Reply::Status("banned");
        if (Players::IsNameTaken(server, name, change.UserId()))
            return Reply::Status("exists");
        Players::Remember(server, change);
        Players::Rename(server, change.UserId(), name);
        return Reply::Success();
    });

    server.Post("v1/Setting/Report.php", [&server, &store](const Request& request) {
        store.Execute("REPLACE INTO playerReports (userID, reportedID, reportType, createTime) VALUES (?, ?, ?, ?)",
                      request.UserId(), request.UserId("reportedID"), request.Int("reportType", 0, 1),
                      server.Now().ToUnixSeconds());
        return Reply::Text("success");
    });
}

} // namespace corvana::server
