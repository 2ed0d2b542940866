/*
 * Sets up the whole server by creating the shared tables and then letting each feature add its own
 * tables and handlers.
 */
#include "server/routes/Routes.h"

#include "server/Players.h"
#include "server/ScoreBoard.h"

namespace corvana::server {

void AddRoutes(LocalServer& server)
{
    // Letters and offers join the players table, and the merge event uses ScoreBoard, yet none of
    // them creates these tables itself.
    Players::CreateTable(server);
    ScoreBoard::CreateTable(server);

    AddAccountRoutes(server);
    AddAnalyticsRoutes(server);
    AddAvatarRoutes(server);
    AddBugReportRoutes(server);
    AddChatHistoryRoutes(server);
    AddChatSocket(server);
    AddDungeonRoutes(server);
    AddFriendRoutes(server);
    AddGameSettingRoutes(server);
    AddGiftCodeRoutes(server);
    AddLetterRoutes(server);
    AddMarketplaceRoutes(server);
    AddMergeEventRoutes(server);
    AddMilestoneRoutes(server);
    AddProfileRoutes(server);
    AddRankingRoutes(server);
    AddSaveRoutes(server);
    AddServerEventRoutes(server);
}

} // namespace corvana::server
