#include "dungeons/scores/OpenDungeonRanking.h"

#include "persistence/requests/GameServer.h"

namespace corvana {

void OpenDungeonRanking::Init()
{
    dungeonRankingDownload.FetchLeaderboard(
        GameServer::PostAsPlayer("v1/Dungeon/GetCaveLeaderboard.php").Field("caveLevel", currentLevel),
        "Dungeon ranking");
}

} // namespace corvana
