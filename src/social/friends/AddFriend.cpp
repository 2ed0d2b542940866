/*
 * Posts a friend invitation and turns the reply into a single outcome: the caller's callback, an
 * information box or an error box. The checks run from the transport inwards, first HTTP, then
 * parsing, then the status word, since a later one means little when an earlier one has failed.
 */
#include "social/friends/AddFriend.h"

#include "base/AccountId.h"
#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/MessageBox.h"
#include "social/friends/ServerFriends.h"

namespace corvana {

namespace {

constexpr int HttpTooManyRequests = 429;

} // namespace

Task<> AddFriend::SendDataAsync(QString friendID, std::function<void()> fallback)
{
    // A malformed ID on either side ends here with a log line only: nothing is sent, no box is
    // shown and fallback does not run.
    if (!IsValidID(GameData.userID) || !IsValidID(friendID)) {
        Log::Error("Invalid ID format");
        co_return;
    }

    const HttpRequest request =
        GameServer::Post("v1/Friend/Add.php").Field("senderID", GameData.userID).Field("receiverID", friendID);
    // Made before the wait, so the check after it concerns the account that asked. If that is
    // gone, the reply is dropped silently.
    const AskingAccount account;
    const ServerReply<QString> reply = co_await GameServer::Ask<QString>(request);
    if (account.IsGone())
        co_return;
    const QString status = reply.status.toLower();
    if (!reply.http.Ok()) {
        // Status 429 gets its own phrase; another failure, such as 500, gets the general one.
        ShowError(reply.http.Status == HttpTooManyRequests ? "Server.TooManyRequests" : "Friends.AddFriendsError");
        Log::Error(QString("Error %1: %2").arg(reply.http.Status).arg(reply.http.Error));
    } else if (!reply.parseError.isEmpty()) {
        ShowError("Friends.GeneralError");
        Log::Error("Error: " + reply.parseError);
    } else if (status == "success") {
        if (fallback)
            fallback();
    } else if (status == "exists") {
        ShowInfo("Friends.invitationBeenSent");
    } else if (status == "friend") {
        ShowInfo("Friends.AlreadyFriends");
    } else {
        ShowError("Friends.AddFriendsError");
        ServerFriends::LogSendError(reply.http);
    }
}

bool AddFriend::IsValidID(const QString& id)
{
    return IsAccountId(id);
}

void AddFriend::ShowInfo(const QString& messageKey)
{
    MessageBox::ShowInfoPhrase(messageKey);
}

void AddFriend::ShowError(const QString& messageKey)
{
    MessageBox::ShowErrorPhrase(messageKey);
}

} // namespace corvana
