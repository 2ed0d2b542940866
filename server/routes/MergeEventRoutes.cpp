/*
 * Takes scores for the running event and returns its standings. Both handlers work out the window
 * anew at each request and use its ID to choose the board, so a new window ID starts a new board.
 */
#include "server/EventWindow.h"
#include "server/LocalServer.h"
#include "server/ScoreBoard.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddMergeEventRoutes(LocalServer& server)
{
    // The handlers copy this lambda, as they run long after this function has returned.
    const auto boardOf = [&server](const EventWindow& window) {
        return ScoreBoard(server.GetStore(), "merge", window.Id);
    };

    server.Post("v1/WA/SendScore.php", [&server, boardOf](const Request& request) {
        const QString userId = request.UserId();
        const qint64 score = request.Long("score", 0);
        const EventWindow window = EventWindow::Current(server);
        // Only reporting depends on the time; the standings can be read outside the window too.
        if (!window.Contains(server.Now()))
            return Reply::Status("error", "No event is running.");
        boardOf(window).Report(userId, score);
        return Reply::Success(true);
    });

    server.Post("v1/WA/GetLeaderboard.php", [&server, boardOf](const Request& request) {
        constexpr int Length = 50;
        return Reply::Success(boardOf(EventWindow::Current(server)).Standings(request.UserId(), Length));
    });
}

} // namespace corvana::server
