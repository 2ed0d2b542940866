#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

/// The list of blocked players lives in the save, which has no room for more ids than this.
constexpr int MaxListedPlayers = 5000;

/// The cards of the players whom the query gives as "userID".
Json FriendCards(LocalServer& server, const Sql& query, const QString& userId)
{
    Json cards = Json::Array();
    for (const Row& row : server.GetStore().Query(query, userId))
        cards.Append(Players::Card(server, row.Text("userID")));
    return cards;
}

Reply Invite(LocalServer& server, const QString& sender, const QString& receiver)
{
    if (sender == receiver || !Players::Exists(server, sender) || !Players::Exists(server, receiver))
        return Reply::Status("error", "This player cannot be invited.");

    Store& store = server.GetStore();
    const std::optional<Row> known =
        store.First("SELECT accepted FROM friendships WHERE (senderID, receiverID) IN (VALUES (?1, ?2), (?2, ?1))",
                    sender, receiver);
    if (known)
        return Reply::Status(known->Int("accepted") ? "friend" : "exists");
    store.Execute("INSERT INTO friendships (senderID, receiverID) VALUES (?, ?)", sender, receiver);
    return Reply::Success("");
}

} // namespace

void AddFriendRoutes(LocalServer& server)
{
    // Two players have at most one row: an invitation, which once accepted is their friendship.
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS friendships (
        senderID TEXT NOT NULL, receiverID TEXT NOT NULL, accepted INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (senderID, receiverID)))");
    store.Execute("CREATE INDEX IF NOT EXISTS friendshipsByReceiver ON friendships (receiverID)");
    server.OnDeleteAccount("DELETE FROM friendships WHERE senderID = ?1 OR receiverID = ?1");

    server.Post("v1/Friend/Add.php", [&server](const Request& request) {
        return Invite(server, request.UserId("senderID"), request.UserId("receiverID"));
    });

    server.Post("v1/Friend/GetFriends.php", [&server](const Request& request) {
        const Json friends = FriendCards(server,
                                         "SELECT IIF(senderID = ?1, receiverID, senderID) AS userID FROM friendships"
                                         " WHERE accepted AND (senderID = ?1 OR receiverID = ?1) ORDER BY rowid",
                                         request.UserId());
        const Json requests = FriendCards(
            server, "SELECT senderID AS userID FROM friendships WHERE NOT accepted AND receiverID = ? ORDER BY rowid",
            request.UserId());
        return Reply::Success(Json::Object({{"friends", friends}, {"requests", requests}}));
    });

    server.Post("v1/Friend/GetUserList.php", [&server](const Request& request) {
        const Json ids = request.ParsedJson("list");
        Require(ids.IsArray(), "list is not a list.");
        Require(ids.Size() <= MaxListedPlayers, "list is too long.", 413);
        Json cards = Json::Array();
        for (const Json& id : ids.Items()) {
            Require(id.IsString(), "list holds something other than ids.");
            cards.Append(Players::Card(server, id.ToString()));
        }
        return Reply::Success(cards);
    });

    // Here "receiverID" is the one who receives the answer: the player who sent the invitation.
    server.Post("v1/Friend/AcceptingDecliningInvitations.php", [&store](const Request& request) {
        const QString action = request.Text("action");
        Require(action == "accept" || action == "decline", "There is no such answer.");
        const Sql change =
            action == "accept" ? Sql("UPDATE friendships SET accepted = 1") : Sql("DELETE FROM friendships");
        const int answered = store.Execute(change + "WHERE NOT accepted AND senderID = ? AND receiverID = ?",
                                           request.UserId("receiverID"), request.UserId());
        return answered > 0 ? Reply::Success() : Reply::Status("error", "There is no such invitation.");
    });

    server.Post("v1/Friend/CheckInvitations.php", [&store](const Request& request) {
        return Reply::Success(
            store.Number("SELECT COUNT(*) FROM friendships WHERE NOT accepted AND receiverID = ?", request.UserId()));
    });
}

} // namespace corvana::server
