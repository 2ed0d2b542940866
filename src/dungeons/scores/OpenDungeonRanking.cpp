/*
 * Opening the panel requests the leaderboard of its one cave in the player's name and leaves the
 * answer to the board.
 */
#include "dungeons/scores/OpenDungeonRanking.h"

#include "persistence/requests/GameServer.h"

namespace corvana {

void OpenDungeonRanking::Init()
{
    constexpr char leaderboardUrl[] = "v1/Dungeon/GetCaveLeaderboard.php";
    dungeonRankingDownload.FetchLeaderboard(GameServer::PostAsPlayer(leaderboardUrl).Field("caveLevel", currentLevel),
                                            "Dungeon ranking");
}

} // namespace corvana
