/*
 * Posts one report per event to the game server and logs how it went. Both Send() overloads reduce
 * their last argument to an int and share SendTrackingData(), which refuses a blank user before
 * anything is sent. A failed request ends in the log and is not returned to the caller.
 */
#include "shell/analytics/AnalyticsService.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/VersionManager.h"
#include "platform/Http.h"

#include <QScopeGuard>

namespace corvana {
namespace {

void LogCancelledReport()
{
    Log::Info("Request cancelled");
}

void HandleResponse(const HttpReply& reply)
{
    switch (reply.Result) {
    case HttpResult::Success:
        // A successful request is not enough: the body must also contain this word, in lower case.
        if (reply.Body.contains("success"))
            Log::Info("Tracking data successfully recorded");
        else
            Log::Warning("Unexpected analytics server response. Response body omitted.");
        break;
    case HttpResult::ConnectionError:
        Log::Error("Connection error: " + reply.Error);
        break;
    case HttpResult::ProtocolError:
        Log::Error(QString("HTTP Error %1: %2").arg(reply.Status).arg(reply.Error));
        Log::Error(QString("Analytics request failed with HTTP %1: %2").arg(reply.Status).arg(reply.Error));
        break;
    case HttpResult::DataProcessingError:
        Log::Error("Data processing error: " + reply.Error);
        break;
    }
}

} // namespace

Task<> AnalyticsService::Send(TrackingEventType type, const QString& user, AdEventType place)
{
    // A Wheel ad is sent as value 5, just like product 5, so only the type field can tell them
    // apart.
    return SendTrackingData(type, user, static_cast<int>(place));
}

Task<> AnalyticsService::Send(TrackingEventType type, const QString& user, int product)
{
    return SendTrackingData(type, user, product);
}

// The user is taken by value, because a coroutine keeps its own copy of such a parameter and then
// does not depend on the caller's string.
Task<> AnalyticsService::SendTrackingData(TrackingEventType type, QString user, int value)
{
    if (user.trimmed().isEmpty()) {
        Log::Error("User ID cannot be null or empty");
        co_return;
    }

    const HttpRequest report = HttpRequest::Post(GameData.GameURL + "v2/Product.php")
                                   .Field("user", user)
                                   .Field("type", static_cast<int>(type))
                                   .Field("value", value)
                                   .Field("version", VersionManager::Bundle);
    // If the coroutine is destroyed while it waits, the guard logs the cancellation; once a reply
    // has arrived, it is dismissed.
    auto cancelled = qScopeGuard(&LogCancelledReport);
    const HttpReply reply = co_await Http::Send(report);
    cancelled.dismiss();
    HandleResponse(reply);
}

} // namespace corvana
