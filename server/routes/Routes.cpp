#include "server/routes/Routes.h"

#include "server/Players.h"

namespace corvana::server {

void AddRoutes(LocalServer& server)
{
    Players::CreateTable(server);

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
    AddMilestoneRoutes(server);
    AddMergeEventRoutes(server);
    AddLetterRoutes(server);
    AddMarketplaceRoutes(server);
    AddProfileRoutes(server);
    AddRankingRoutes(server);
    AddSaveRoutes(server);
    AddServerEventRoutes(server);
}

} // namespace corvana::server
