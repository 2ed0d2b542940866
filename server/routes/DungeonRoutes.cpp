#include "server/LocalServer.h"
#include "server/ScoreBoard.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddDungeonRoutes(LocalServer& server)
{
    const auto boardOf = [&server](const Request& request) {
        return ScoreBoard(server.GetStore(), "cave", request.Int("caveLevel", 0));
    };

    server.Post("v1/Dungeon/SendScore.php", [boardOf](const Request& request) {
        boardOf(request).Report(request.UserId(), request.Long("score", 0), request.Int("level", 0));
        return Reply::Success(true);
    });

    server.Post("v1/Dungeon/GetCaveLeaderboard.php", [boardOf](const Request& request) {
        constexpr int Length = 100;
        return Reply::Success(boardOf(request).Standings(request.UserId(), Length));
    });
}

} // namespace corvana::server
