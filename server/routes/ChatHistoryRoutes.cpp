#include "server/LocalServer.h"
#include "server/Paging.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

Json StoredChatItem(const Row& row)
{
    return Json::Parse(row.Text("item")).value();
}

Reply ChatPage(const std::vector<Row>& rows)
{
    Json items = Json::Array();
    for (const Row& row : rows)
        items.Append(StoredChatItem(row));
    return Reply::Success(items);
}

/// Names `conversations`: the private items that player ?1 has sent or received, and not deleted.
const Sql WithConversations = R"(WITH conversations AS (
    SELECT id, item, partnerID
    FROM (SELECT id, item, IIF(senderID = ?1, recipientID, senderID) AS partnerID FROM chatMessages
          WHERE recipientID = ?1 OR (senderID = ?1 AND recipientID != '')) AS said
    WHERE id > IFNULL((SELECT lastID FROM deletedChats WHERE ownerID = ?1 AND partnerID = said.partnerID), 0)))";

void AddPrivateChatRoutes(LocalServer& server)
{
    // Deleting hides a conversation, as far as it has got, from its owner only.
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS deletedChats (
        ownerID TEXT NOT NULL, partnerID TEXT NOT NULL, lastID INTEGER NOT NULL, PRIMARY KEY (ownerID, partnerID)))");
    server.OnDeleteAccount("DELETE FROM deletedChats WHERE ownerID = ?1 OR partnerID = ?1");

    server.Post("v1/PrivateChat/GetChat.php", [&store](const Request& request) {
        return ChatPage(
            store.Query(WithConversations +
                            "SELECT item FROM conversations WHERE partnerID = ?2 AND id < ?3 ORDER BY id DESC LIMIT ?4",
                        request.UserId("ownerID"), request.UserId("participantID"), Paging::Cursor(request, "index"),
                        Paging::Size));
    });

    server.Post("v1/PrivateChat/GetList.php", [&server, &store](const Request& request) {
        // The oldest goes first, because the game puts each row on top. The game drops an entry whose text is blank.
        const Sql lastItems = R"(SELECT MAX(id) AS lastID, item, partnerID FROM conversations
            GROUP BY partnerID ORDER BY lastID)";
        Json entries = Json::Array();
        for (const Row& row : store.Query(WithConversations + lastItems, request.UserId())) {
            Json entry = StoredChatItem(row).Set("user", Players::Card(server, row.Text("partnerID")));
            if (entry["message"].ToString().trimmed().isEmpty())
                entry.Set("message", "…");
            entries.Append(entry);
        }
        return Reply::Success(entries);
    });

    server.Post("v1/PrivateChat/Delete.php", [&store](const Request& request) {
        store.Execute("REPLACE INTO deletedChats VALUES (?, ?, (SELECT IFNULL(MAX(id), 0) FROM chatMessages))",
                      request.UserId(), request.UserId("participantID"));
        return Reply::Success();
    });
}

void AddChatReportRoute(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS chatReports (
        submitterID TEXT NOT NULL, reportedID TEXT NOT NULL, textMessage TEXT NOT NULL, report TEXT NOT NULL,
        reportType INTEGER NOT NULL, isPrivate INTEGER NOT NULL, createTime INTEGER NOT NULL))");
    server.OnDeleteAccount("DELETE FROM chatReports WHERE submitterID = ?1 OR reportedID = ?1");

    server.Post("v1/Chat/Report.php", [&server, &store](const Request& request) {
        store.Execute("INSERT INTO chatReports VALUES (?, ?, ?, ?, ?, ?, ?)", request.UserId("submitterID"),
                      request.UserId("reportedID"), request.Text("textMessage"), request.OptionalText("report"),
                      request.Int("reportType", 0, 5), request.Int("server", 0, 1), server.Now().ToUnixSeconds());
        return Reply::Success(true);
    });
}

} // namespace

void AddChatHistoryRoutes(LocalServer& server)
{
    server.Post("v1/Chat/GetChatMessages.php", [&store = server.GetStore()](const Request& request) {
        return ChatPage(
            store.Query("SELECT item FROM chatMessages WHERE recipientID = '' AND id < ? ORDER BY id DESC LIMIT ?",
                        Paging::Cursor(request, "id"), Paging::Size));
    });
    AddPrivateChatRoutes(server);
    AddChatReportRoute(server);
}

} // namespace corvana::server
