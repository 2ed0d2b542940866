#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

/// Each account has two opaque copies: the last upload, and the different one before it.
void AddSaveRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute("CREATE TABLE IF NOT EXISTS saves (userID TEXT PRIMARY KEY, main BLOB NOT NULL, backup BLOB)");
    server.OnDeleteAccount("DELETE FROM saves WHERE userID = ?1");

    server.Post("v1/Save/Save.php", [&store](const Request& request) {
        constexpr int MaxSaveBytes = 51'200;
        // A retried upload carries the same bytes and must not push the backup out.
        store.Execute("INSERT INTO saves (userID, main) VALUES (?, ?) ON CONFLICT (userID)"
                      " DO UPDATE SET backup = main, main = excluded.main WHERE main != excluded.main",
                      request.UserId(), request.File("saveData", MaxSaveBytes));
        return Reply::Success(true);
    });

    server.Post("v1/Save/Load.php", [&store](const Request& request) {
        const char* copy = request.Flag("backup") ? "backup" : "main";
        const std::optional<Row> save =
            store.First("SELECT main, backup FROM saves WHERE userID = ?", request.UserId());
        if (!save || save->IsNull(copy))
            return Reply::Status("NOT_FOUND", {}, 404);
        return Reply::Bytes(save->Bytes(copy));
    });
}

} // namespace corvana::server
