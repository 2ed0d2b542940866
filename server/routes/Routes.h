/*
 * Declares the single entry point for setting up the server's features, and the functions that it
 * calls for them. A new feature needs its function declared here and called in AddRoutes. Handlers
 * keep references to the server after these functions return, so it must outlive their use.
 */
#pragma once

namespace corvana::server {

// References are all that is needed here, so a declaration spares includers the full header.
class LocalServer;

/// Adds every feature's tables and routes.
void AddRoutes(LocalServer& server);

void AddAccountRoutes(LocalServer& server);
void AddAnalyticsRoutes(LocalServer& server);
void AddAvatarRoutes(LocalServer& server);
void AddBugReportRoutes(LocalServer& server);
void AddChatHistoryRoutes(LocalServer& server);
void AddChatSocket(LocalServer& server);
void AddDungeonRoutes(LocalServer& server);
void AddFriendRoutes(LocalServer& server);
void AddGameSettingRoutes(LocalServer& server);
void AddGiftCodeRoutes(LocalServer& server);
void AddLetterRoutes(LocalServer& server);
void AddMarketplaceRoutes(LocalServer& server);
void AddMergeEventRoutes(LocalServer& server);
void AddMilestoneRoutes(LocalServer& server);
void AddProfileRoutes(LocalServer& server);
void AddRankingRoutes(LocalServer& server);
void AddSaveRoutes(LocalServer& server);
void AddServerEventRoutes(LocalServer& server);

} // namespace corvana::server
