/*
 * Posts dungeon scores for two players and reads the cave leaderboard back, comparing the whole
 * reply text so that key order, tied ranks and the empty board are pinned down.
 */
#include "ServerFixture.h"

namespace corvana::server {

namespace {

using DungeonRoutes = ServerFixture;

TEST_F(DungeonRoutes, KeepTheHighestScoreAndLevelOfEachPlayerAndCave)
{
    const auto send = [this](const QString& userId, int cave, int level, qint64 score) {
        HttpRequest request = Post("v1/Dungeon/SendScore.php").Field("userID", userId).Field("caveLevel", cave);
        return Send(request.Field("level", level).Field("score", score)).Status;
    };
    const auto board = [this](const QString& userId, int cave) {
        const Json reply =
            Ask(Post("v1/Dungeon/GetCaveLeaderboard.php").Field("userID", userId).Field("caveLevel", cave));
        return reply["data"];
    };
    SetProfile(Ann, "Ann", 90);
    send(Bob, 25, 2, 100);
    // Five billion needs more than 32 bits, so the score must stay 64-bit from form field to
    // reply.
    send(Ann, 25, 9, 5'000'000'000);
    send(Bob, 25, 8, 5'000'000'000);
    // Sent again after Bob's equal score: Ann must stay first.
    send(Ann, 25, 9, 5'000'000'000);
    // A worse run lowers neither value; Ann keeps level 9.
    send(Ann, 25, 3, 40);
    EXPECT_EQ(send(Bob, 25, 1, -1), 400);

    EXPECT_EQ(board(Bob, 25).Write().toStdString(),
              R"({"topPlayers":[)"
              R"({"id":1,"userID":"ANN0000000000001","name":"Ann","imageID":0,"score":5000000000,"level":9,"flag":0},)"
              R"({"id":2,"userID":"BOB0000000000002","name":"","imageID":0,"score":5000000000,"level":8,"flag":0}],)"
              R"("playerRank":2,"playerScore":5000000000,"playerLevel":8})");
    EXPECT_EQ(board(Ann, 50).Write().toStdString(),
              R"({"topPlayers":[],"playerRank":0,"playerScore":0,"playerLevel":0})");
}

} // namespace

} // namespace corvana::server
