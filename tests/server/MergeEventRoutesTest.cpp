/*
 * Checks which score an event's leaderboard keeps for a player, and what the routes answer once no
 * event is running. Replies are compared as raw text, so the order of the JSON fields counts too.
 */
#include "server/ServerFixture.h"

#include <QSettings>

namespace corvana::server {
namespace {

class MergeEventRoutes : public ServerFixture {
protected:
    std::string SendScore(const QString& userId, qint64 score)
    {
        return Send(Post("v1/WA/SendScore.php").Field("userID", userId).Field("score", score)).Body.toStdString();
    }

    std::string Leaderboard(const QString& userId)
    {
        return Send(Post("v1/WA/GetLeaderboard.php").Field("userID", userId)).Body.toStdString();
    }
};

TEST_F(MergeEventRoutes, TheHighestScoreOfTheRunningWindowCounts)
{
    using testing::HasSubstr;
    SetProfile(Ann, "Ann", 12);
    SendScore(Bob, 500);
    SendScore(Ann, 40);
    SendScore(Ann, 500);
    SendScore(Ann, 80);
    // Ann's best, 500, counts, not her last score or the sum. Bob reached 500 first, so she ranks
    // second.
    EXPECT_THAT(Leaderboard(Ann),
                HasSubstr(R"({"id":2,"userID":"ANN0000000000001","name":"Ann","imageID":0,"score":500,"level":12,)"
                          R"("flag":0}],"playerRank":2,"playerScore":500,"playerLevel":12})"));

    // The temporary QSettings writes the file when it is destroyed at the end of this statement,
    // and the server follows it without a restart.
    QSettings(server->DataFolder() + "/settings.ini", QSettings::IniFormat).setValue("EventHours", 1);
    // The range is checked before the event, or this would get the next line's answer.
    EXPECT_THAT(SendScore(Bob, -1), HasSubstr("out of range"));
    EXPECT_THAT(SendScore(Ann, 900), HasSubstr("No event is running."));
    EXPECT_THAT(Leaderboard(Ann), HasSubstr(R"({"topPlayers":[],"playerRank":0,"playerScore":0,"playerLevel":0})"));
}

} // namespace
} // namespace corvana::server
