#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddBugReportRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS bugReports (
        id INTEGER PRIMARY KEY, userID TEXT NOT NULL, createTime INTEGER NOT NULL, message TEXT NOT NULL, image BLOB))");
    server.OnDeleteAccount("DELETE FROM bugReports WHERE userID = ?1");

    server.Post("v1/Setting/SendBugFeedback.php", [&server, &store](const Request& request) {
        constexpr int MaxImageBytes = 6 * 1024 * 1024;
        std::optional<QByteArray> image;
        if (request.Has("image"))
            image = request.File("image", MaxImageBytes);
        store.Execute("INSERT INTO bugReports (userID, createTime, message, image) VALUES (?, ?, ?, ?)",
                      request.UserId(), server.Now().ToUnixSeconds(), request.Text("message"), image);
        return Reply::Success();
    });
}

} // namespace corvana::server
