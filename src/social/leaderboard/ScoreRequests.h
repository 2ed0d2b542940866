#pragma once

#include "base/Task.h"
#include "platform/Http.h"

/// What the requests about event and cave scores share. `subject` starts their log lines: "Weaponry score".
namespace corvana::ScoreRequests {

/// Up to three attempts, each failure logged and then told to `onFailed`.
HttpRequest WithRetries(HttpRequest request, const QString& subject, std::function<void()> onFailed = {});
/// True when the server has taken the score.
Task<bool> Send(HttpRequest request, QString subject);

} // namespace corvana::ScoreRequests
