/*
 * Sends the friend requests and judges their replies through IsConfirmed, so they share one idea
 * of success. The two list downloads each hang on a Download object, and replacing or resetting it
 * ends the download. Answering and checking invitations are static and belong to no object; they
 * drop their result when the asking account is gone. Both end in SetFriendCount on success.
 */
#include "social/friends/ServerFriends.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

namespace {

constexpr char URL[] = "v1/Friend/GetFriends.php";
constexpr char URLAcceptDecline[] = "v1/Friend/AcceptingDecliningInvitations.php";
constexpr char URLUserList[] = "v1/Friend/GetUserList.php";
constexpr char URLCheckInvitations[] = "v1/Friend/CheckInvitations.php";

/// Whether the server said "success". Otherwise logs why not, unless the reply was blank.
template <class T>
bool IsConfirmed(const ServerReply<T>& reply, const QString& unreadablePrefix)
{
    // The order matters for the log: a transport failure is named first, then a readable refusal
    // with the server's message, then a parse error. A reply that fits none of these is blank and
    // passes silently.
    if (reply.IsSuccess())
        return true;
    if (!reply.http.Ok())
        ServerFriends::LogSendError(reply.http);
    else if (reply.readable)
        Log::Warning("Błąd po stronie serwera: " + reply.message);
    else if (!reply.parseError.isEmpty())
        Log::Warning(unreadablePrefix + reply.parseError);
    return false;
}

template <class T>
Task<> DownloadCards(ServerFriends::Download* owner, QString operation, HttpRequest request,
                     std::function<void(const T&)> take)
{
    const ServerReply<T> reply = co_await GameServer::Ask<T>(request.Timeout(GameServer::NoTimeout));
    // Set before the cards are handed over, so that a later Abort does not log a finished download
    // as aborted. Touching owner here relies on the download ending together with it.
    owner->ended = true;
    if (IsConfirmed(reply, "[" + operation + "] JsonError: [response omitted]; "))
        take(reply.data);
}

void Abort(std::unique_ptr<ServerFriends::Download>& download)
{
    if (download && !download->ended)
        ServerFriends::LogSendError(HttpReply::NoConnection("Request aborted"));
    download.reset();
}

void SetFriendCount(int count)
{
    // The count is of waiting invitations, despite its name. It never falls below zero: taking one
    // from 0 gives -1, which is stored as 0.
    GameData.friendCount = std::max(0, count);
    Game::Instance->SetShopCounterBox();
}

} // namespace

void ServerFriends::GetDataAsync(TakeCards friendsList, TakeCards requireList)
{
    Abort(activeRequestGetData);
    activeRequestGetData = std::make_unique<Download>();
    // A confirmed reply may still lack its data; then neither callback runs and both lists stay as
    // they were.
    const auto handOver = [friendsList, requireList](const std::optional<Response>& lists) {
        if (!lists)
            return;
        friendsList(lists->friends);
        requireList(lists->requests);
    };
    DownloadCards<std::optional<Response>>(activeRequestGetData.get(), "GetDataAsync", GameServer::PostAsPlayer(URL),
                                           handOver);
}

void ServerFriends::GetUserList(const std::vector<QString>& blockUser, TakeCards userData)
{
    // Returning before Abort means that an empty list also leaves a running download alone.
    if (blockUser.empty())
        return;
    Abort(activeRequestGetUserList);
    activeRequestGetUserList = std::make_unique<Download>();
    const HttpRequest request = GameServer::Post(URLUserList).Field("list", ToJsonText(blockUser));
    DownloadCards<Cards>(activeRequestGetUserList.get(), "GetUserList", request, std::move(userData));
}

void ServerFriends::Close()
{
    Abort(activeRequestGetData);
    Abort(activeRequestGetUserList);
}

Task<bool> ServerFriends::SetAcceptDeclineAsync(QString receiverID, QString action)
{
    const HttpRequest request =
        GameServer::PostAsPlayer(URLAcceptDecline).Field("receiverID", receiverID).Field("action", action);
    const AskingAccount account;
    const ServerReply<QString> reply = co_await GameServer::Ask<QString>(request);
    if (account.IsGone())
        co_return false;
    if (IsConfirmed(reply, "[SetAcceptDeclineAsync] Invalid server JSON: ")) {
        // Accepting and declining both use up one waiting invitation, so 3 becomes 2 either way.
        SetFriendCount(GameData.friendCount - 1);
        co_return true;
    }

    // Matches the case that IsConfirmed leaves unlogged: HTTP succeeded, but nothing was readable
    // and no parse error arose. The player sees no box then, though the caller still gets false.
    const bool blank = reply.http.Ok() && !reply.readable && reply.parseError.isEmpty();
    if (!blank)
        MessageBox::ShowErrorPhrase(action == "accept" ? "Friends.AcceptError" : "Friends.RejectError");
    co_return false;
}

Task<> ServerFriends::CheckInvitations()
{
    const HttpRequest request = GameServer::PostAsPlayer(URLCheckInvitations);
    const AskingAccount account;
    const ServerReply<int> reply = co_await GameServer::Ask<int>(request);
    // Checked before GameData is written, or one account's count could land in the next one's
    // state.
    if (account.IsGone())
        co_return;
    if (!IsConfirmed(reply, "[CheckInvitations] Invalid server JSON: "))
        co_return;
    if (!reply.message.isEmpty())
        Log::Info(reply.message);
    SetFriendCount(reply.data);
}

void ServerFriends::LogSendError(const HttpReply& reply)
{
    Log::Error("Błąd podczas wysyłania danych: " + reply.Error + " Kod odpowiedzi: " + QString::number(reply.Status));
}

} // namespace corvana
