/*
 * Stores letters between players and hands them out again, newest first. Sending checks the letter
 * and its recipient before a row is written; downloading and changing the status are both tied to
 * the asking player's ID, so a letter answers only to its recipient. Deleting merely raises the
 * status, and the download then skips the row.
 */
#include "base/LetterLimits.h"
#include "server/LocalServer.h"
#include "server/Paging.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

// The order matters, since the status only ever rises: 0 is a new letter, and a higher number wins
// over a lower one.
enum LetterStatus { LetterRead = 1, LetterDeleted = 2 };

} // namespace

void AddLetterRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS letters (
        id INTEGER PRIMARY KEY AUTOINCREMENT, senderID TEXT NOT NULL, recipientID TEXT NOT NULL, title TEXT NOT NULL,
        message TEXT NOT NULL, createTime INTEGER NOT NULL, status INTEGER NOT NULL DEFAULT 0))");
    store.Execute("CREATE INDEX IF NOT EXISTS lettersByRecipient ON letters (recipientID, id)");
    server.OnDeleteAccount("DELETE FROM letters WHERE senderID = ?1 OR recipientID = ?1");

    server.Post("v1/PM/PMSend.php", [&server, &store](const Request& request) {
        // The text and the recipient come from the swapped copy, while the sender is read from the
        // request as it arrived. Mixing up the two would address the letter to its own sender.
        const Request letter = request.CodePointSwapped();
        const QString title = letter.Text("title", LetterLimits::MaxTitleLength);
        const QString message = letter.Text("message", LetterLimits::MaxMessageLength);
        Require(!title.isEmpty() && !message.isEmpty(), "A letter needs a title and a text.");
        Require(Players::Exists(server, letter.UserId()), "There is no such player.", 404);
        store.Execute("INSERT INTO letters (senderID, recipientID, title, message, createTime) VALUES (?, ?, ?, ?, ?)",
                      request.UserId(), letter.UserId(), title, message, server.Now().ToUnixSeconds());
        return Reply::Success();
    });

    server.Get("v1/PM/PMDownload.php", [&store](const Request& request) {
        // The LEFT JOIN keeps letters whose sender has no profile; they show an empty name and
        // image 0.
        return Reply::Bare(store.QueryJson(
            R"(SELECT id, senderID AS userID, IFNULL(userName, '') AS userName, title, message, createTime,
                      IFNULL(image, 0) AS imageID
               FROM letters LEFT JOIN players ON players.userID = senderID
               WHERE recipientID = ? AND status != ? ORDER BY id DESC LIMIT ? OFFSET ?)",
            request.UserId(), LetterDeleted, Paging::Size, Paging::Offset(request)));
    });

    // A "read" that arrives after the "delete" must not bring the letter back.
    server.Post("v1/PM/PMStatus.php", [&store](const Request& request) {
        // With 2 stored and 1 arriving, MAX(2, 1) keeps 2. SQLite counts such a row as changed
        // although its value stays, so 0 means that the ID is unknown or the letter is someone
        // else's.
        const int changed =
            store.Execute("UPDATE letters SET status = MAX(status, ?) WHERE id = ? AND recipientID = ?",
                          request.Int("status", LetterRead, LetterDeleted), request.Long("id"), request.UserId());
        Require(changed > 0, "There is no such letter.", 404);
        return Reply::Success();
    });
}

} // namespace corvana::server
