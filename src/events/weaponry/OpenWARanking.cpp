/*
 * Requests the leaderboard as the player when the panel is initialised.
 */
#include "events/weaponry/OpenWARanking.h"

#include "persistence/requests/GameServer.h"

namespace corvana {

void OpenWARanking::Init()
{
    leaderboard_.FetchLeaderboard(GameServer::PostAsPlayer(leaderboardUrl), "Weaponry ranking");
}

} // namespace corvana
