#include "base/PlayerName.h"
#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

/// Names that differ only in case, blanks or the shape of a letter count as one.
QString ComparableName(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).simplified().toCaseFolded();
}

bool IsAllowedName(const QString& name)
{
    static const QStringList reserved{"", "admin", "administrator", "corvana", "moderator", "support", "system"};
    const auto isControl = [](QChar letter) { return letter.category() == QChar::Other_Control; };
    return name.size() >= PlayerName::MinLength && name.size() <= PlayerName::MaxLength &&
           std::ranges::none_of(name, isControl) && !reserved.contains(ComparableName(name));
}

/// A request may be repeated, so a name that the player already has is never taken.
bool IsNameTaken(Store& store, const QString& name, const QString& userId)
{
    const QString wanted = ComparableName(name);
    bool taken = false;
    // SQLite folds the case of ASCII letters only.
    for (const Row& player : store.Query("SELECT userID, userName FROM players")) {
        if (ComparableName(player.Text("userName")) != wanted)
            continue;
        if (player.Text("userID") == userId)
            return false;
        taken = true;
    }
    return taken;
}

} // namespace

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

    server.Post("v1/Setting/SetUserName.php", [&server, &store](const Request& request) {
        const Request change = request.Scrambled();
        const QString name = change.Text("userName");
        if (!IsAllowedName(name))
            return Reply::Status("banned");
        if (IsNameTaken(store, name, change.UserId()))
            return Reply::Status("exists");
        Players::Remember(server, change);
        store.Execute("UPDATE players SET userName = ? WHERE userID = ?", name, change.UserId());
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
