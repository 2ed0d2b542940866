#pragma once

#include "base/Service.h"
#include "persistence/requests/GameServer.h"
#include "social/leaderboard/ScoreRequests.h"

#include <QObject>

namespace corvana {

/// Reports the merge event's points. It is a service because a send outlives the board panel that began it.
class SendScore : public QObject, public Service<SendScore> {
public:
    static constexpr auto apiUrl = "v1/WA/SendScore.php";

    /// True when the server has taken the score.
    Task<bool> Send(qint64 score)
    {
        const HttpRequest request = GameServer::PostAsPlayer(apiUrl).Field("score", score);
        co_return co_await ScoreRequests::Send(request, "Weaponry score");
    }
};

} // namespace corvana
