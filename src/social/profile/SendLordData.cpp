/*
 * Sends the player's profile, or a wished name, to the server as an encrypted record. Both
 * requests go through ProfileRequest and so share its retry rule and attempt log. SendData only
 * logs its outcome, while LordChangeNameAsync turns the reply into a ServerStatus for its
 * callback. changingName_ is true from just before the name request is built until its reply
 * arrives, and the name dialog uses it to hold back a second request.
 */
#include "social/profile/SendLordData.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/AsymmetricEncryption.h"
#include "persistence/requests/GameServer.h"
#include "platform/Settings.h"
#include "shell/account/SignInManager.h"

#include <QScopeGuard>

namespace corvana {

namespace {

constexpr char url[] = "v1/Setting/SetUser.php";
constexpr char URLSetUserName[] = "v1/Setting/SetUserName.php";

void LogCancelledSend()
{
    Log::Info("Request anulowany");
}

void LogFailedAttempt(int attempt, const HttpReply& reply)
{
    const RetryRule rule = RetryRule::Profile();
    // The first attempt has no wait before it, so three waits would make four attempts.
    const int attempts = static_cast<int>(rule.Waits.size()) + 1;
    if (attempt < attempts && rule.When(reply)) {
        // Attempts count from 1 and waits from 0, and the waits are in seconds: after attempt 1 a
        // wait of 0.5 is logged as 500 ms.
        const double milliseconds = rule.Waits[attempt - 1] * 1000;
        Log::Info(QString("Próba %1/%2. Ponowna próba za %3ms").arg(attempt).arg(attempts).arg(milliseconds));
    } else {
        Log::Error(QString("Ostateczny błąd po %1 próbach: %2").arg(attempts).arg(reply.Error));
    }
}

HttpRequest ProfileRequest(const QString& path, const Json& record)
{
    return GameServer::Post(path)
        .Field("data", AsymmetricEncryption::Encrypt(record.Write()))
        .Retry(RetryRule::Profile())
        .OnAttemptFailed(LogFailedAttempt);
}

Json CurrentProfile()
{
    // The values are read when the request is built. An edit made while it is under way needs
    // another send.
    return Json::Object({
        {"userID", GameData.userID},
        {"googleID", Settings::GetString(SignInManager::GoogleIdSetting, "")},
        {"userName", GameData.userName},
        {"gender", ToJson(GameData.gender)},
        {"flag", GameData.flag},
        {"image", GameData.LordIconID},
        {"level", GameData.Level},
    });
}

HttpRequest NameRequest(const QString& name)
{
    const Json record = Json::Object({{"userID", GameData.userID}, {"userName", name}});
    return ProfileRequest(URLSetUserName, record).Timeout(GameServer::NoTimeout);
}

void ProcessDataResponse(const ServerReply<int>& reply)
{
    if (reply.IsSuccess())
        Log::Info("Dane zapisane pomyślnie");
    else if (reply.readable)
        Log::Error("Błąd serwera: " + reply.message);
    else if (reply.parseError.isEmpty())
        Log::Error("Nieprawidłowa odpowiedź serwera");
    else
        Log::Error("Błąd parsowania JSON: " + reply.parseError);
}

ServerStatus ProcessResponse(const ServerReply<QString>& reply)
{
    if (reply.IsSuccess())
        return ServerStatus::Success;
    // These two refusals have their own phrases in the dialog, so they are told apart before all
    // other failures become ServerError.
    if (reply.status == "exists")
        return ServerStatus::Exists;
    if (reply.status == "banned")
        return ServerStatus::NotAllowed;

    if (reply.readable)
        Log::Warning("Server error: " + reply.message + " - " + reply.status);
    else if (reply.parseError.isEmpty())
        Log::Warning("Server returned an empty name-change response.");
    else
        Log::Error("JSON parse error: " + reply.parseError + ". Response body omitted.");
    return ServerStatus::ServerError;
}

} // namespace

Task<> SendLordData::SendData()
{
    // Without a user ID there is no account to store the profile under.
    if (GameData.userID.isEmpty())
        co_return;
    const HttpRequest request = ProfileRequest(url, CurrentProfile());
    // If the coroutine is destroyed while it waits, the guard logs the cancellation. Once a reply
    // has arrived, dismiss() keeps it silent.
    auto cancelled = qScopeGuard(&LogCancelledSend);
    const ServerReply<int> reply = co_await GameServer::Ask<int>(request);
    cancelled.dismiss();
    if (reply.http.Ok())
        ProcessDataResponse(reply);
}

// The name is taken by value, because the coroutine can outlive the caller's string while it
// waits.
Task<> SendLordData::LordChangeNameAsync(QString name, std::function<void(ServerStatus)> feedBack)
{
    if (name.trimmed().isEmpty()) {
        feedBack(ServerStatus::Error);
        Log::Error("Invalid name: The name cannot be empty or whitespace.");
        co_return;
    }

    // Remembers the account that asks, so that a reply arriving after it is gone does not rename
    // whoever plays then.
    const AskingAccount account;
    changingName_ = true;
    const HttpRequest request = NameRequest(name);
    auto cancelled = qScopeGuard(&LogCancelledSend);
    const ServerReply<QString> reply = co_await GameServer::Ask<QString>(request);
    cancelled.dismiss();
    // Cleared before the callback, which makes the dialog read IsChangingName() again.
    changingName_ = false;
    // Error means that the HTTP request itself failed; a reply that arrived is sorted by
    // ProcessResponse.
    if (!account.IsGone())
        feedBack(reply.http.Ok() ? ProcessResponse(reply) : ServerStatus::Error);
}

} // namespace corvana
