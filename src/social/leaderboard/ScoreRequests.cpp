/*
 * Sends score requests under one retry rule and tells whether the server accepted them. Send adds
 * the retries through WithRetries, then waits for the JSON reply.
 */
#include "social/leaderboard/ScoreRequests.h"

#include "base/Log.h"
#include "persistence/requests/GameServer.h"

namespace corvana::ScoreRequests {

HttpRequest WithRetries(HttpRequest request, const QString& subject, std::function<void()> onFailed)
{
    // Capturing by value copies subject, which is a reference here, so the text outlives the
    // caller's string.
    return request.Retry(RetryRule::Scores()).OnAttemptFailed([=](int attempt, const HttpReply& reply) {
        Log::Warning(QString("%1 request failed with HTTP %2: %3").arg(subject).arg(reply.Status).arg(reply.Error));
        Log::Error(QString("Attempt %1 failed: %2").arg(attempt).arg(reply.Error));
        if (onFailed)
            onFailed();
    });
}

Task<bool> Send(HttpRequest request, QString subject)
{
    request = WithRetries(request, subject);
    const auto reply = co_await GameServer::Ask<Json>(request);
    // WithRetries logs the failed attempts. This covers a reply with a good HTTP status whose body
    // could not be parsed or reports an error.
    if (reply.http.Ok() && !reply.IsSuccess())
        Log::Error(reply.readable ? "Server error: " + reply.message : "JSON parse error: " + reply.parseError);
    co_return reply.IsSuccess();
}

} // namespace corvana::ScoreRequests
