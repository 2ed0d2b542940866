#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace corvana {

/// One place of an event's or a cave's leaderboard.
struct PlayerData {
    int id = 0; ///< The place, which the game counts for itself.
    QString userID;
    QString name;
    int imageID = 0;
    qint64 score = 0;
    int level = 0;
    int flag = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("userID", self.userID);
        field("name", self.name);
        field("imageID", self.imageID);
        field("score", self.score);
        field("level", self.level);
        field("flag", self.flag);
    }
};

/// The best players, best first, and how the one who asked stands.
struct LeaderboardData {
    std::vector<std::optional<PlayerData>> topPlayers;
    int playerRank = 0;
    qint64 playerScore = 0;
    int playerLevel = 0; ///< Only caves have one.

    static void Fields(auto& self, auto&& field)
    {
        field("topPlayers", self.topPlayers);
        field("playerRank", self.playerRank);
        field("playerScore", self.playerScore);
        field("playerLevel", self.playerLevel);
    }
};

} // namespace corvana
