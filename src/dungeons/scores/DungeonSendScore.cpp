/*
 * Builds the player's request with cave, level and score, and hands back the task of the shared
 * score sender, so the caller awaits that result directly.
 */
#include "dungeons/scores/DungeonSendScore.h"

#include "persistence/requests/GameServer.h"
#include "social/leaderboard/ScoreRequests.h"

namespace corvana {

Task<bool> DungeonSendScore::SendScore(int caveLevel, std::int64_t score, int level)
{
    constexpr char apiUrl[] = "v1/Dungeon/SendScore.php";
    HttpRequest request = GameServer::PostAsPlayer(apiUrl);
    request.Field("caveLevel", caveLevel).Field("level", level).Field("score", score);
    return ScoreRequests::Send(request, "Dungeon score");
}

} // namespace corvana
