#include "base/IdToken.h"
#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

/// `owner` is empty unless the platform account was linked before.
Reply LinkReply(const QString& errors, const QString& owner = "")
{
    return Reply::Bare(
        Json::Object({{"success", errors.isEmpty()}, {"message", ""}, {"errors", errors}, {"userID", owner}}));
}

Reply CheckLink(Store& store, const Request& request)
{
    constexpr int MaxGoogleIdLength = 128;
    const QString userId = request.UserId();
    const QString googleId = request.OptionalText("googleID", MaxGoogleIdLength);
    if (googleId.isEmpty())
        return LinkReply("googleID is empty.");

    if (request.Flag("logout")) {
        store.Execute("DELETE FROM accountLinks WHERE googleID = ? AND userID = ?", googleId, userId);
        return LinkReply("");
    }
    if (request.OptionalText("idToken") != StandInIdToken(googleId))
        return LinkReply("idToken is missing or belongs to another account.");
    if (const std::optional<Row> link = store.First("SELECT userID FROM accountLinks WHERE googleID = ?", googleId))
        return LinkReply("", link->Text("userID"));
    store.Execute("INSERT INTO accountLinks (googleID, userID) VALUES (?, ?)", googleId, userId);
    return LinkReply("");
}

} // namespace

void AddAccountRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute("CREATE TABLE IF NOT EXISTS accountLinks (googleID TEXT PRIMARY KEY, userID TEXT NOT NULL)");
    server.OnDeleteAccount("DELETE FROM accountLinks WHERE userID = ?1");

    server.Post("v1/Login/GoogleUserCheck.php", [&store](const Request& request) { return CheckLink(store, request); });

    server.Post("v1/Setting/DeleteAccount.php", [&server](const Request& request) {
        server.DeleteAccount(request.UserId());
        return Reply::Success();
    });
}

} // namespace corvana::server
