#include "social/friends/ServerFriends.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"
#include "social/friends/AddFriend.h"

namespace corvana {

namespace {

/// Whether the server said "success". Otherwise logs why not, unless the reply was blank.
template <class T>
bool IsConfirmed(const ServerReply<T>& reply, const QString& unreadablePrefix)
{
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
Task<> DownloadCards([[maybe_unused]] QObject* owner, QString operation, HttpRequest request,
                     std::function<void(const T&)> take)
{
    const ServerReply<T> reply = co_await GameServer::Ask<T>(request.Timeout(GameServer::NoTimeout));
    if (IsConfirmed(reply, "[" + operation + "] JsonError: [response omitted]; "))
        take(reply.data);
}

void SetFriendCount(int count)
{
    GameData.friendCount = std::max(0, count);
    Game::Instance->SetShopCounterBox();
}

} // namespace

void ServerFriends::GetDataAsync(TakeCards friendsList, TakeCards requireList)
{
    activeRequestGetData = std::make_unique<QObject>();
    const auto handOver = [friendsList, requireList](const std::optional<Response>& lists) {
        if (!lists)
            return;
        friendsList(lists->friends);
        requireList(lists->requests);
    };
    DownloadCards<std::optional<Response>>(activeRequestGetData.get(), "GetDataAsync",
                                           GameServer::PostAsPlayer("v1/Friend/GetFriends.php"), handOver);
}

void ServerFriends::GetUserList(const std::vector<QString>& blockUser, TakeCards userData)
{
    if (blockUser.empty())
        return;
    activeRequestGetUserList = std::make_unique<QObject>();
    const HttpRequest request = GameServer::Post("v1/Friend/GetUserList.php").Field("list", ToJsonText(blockUser));
    DownloadCards<Cards>(activeRequestGetUserList.get(), "GetUserList", request, std::move(userData));
}

void ServerFriends::Close()
{
    activeRequestGetData.reset();
    activeRequestGetUserList.reset();
}

Task<bool> ServerFriends::SetAcceptDeclineAsync(QString receiverID, QString action)
{
    const HttpRequest request = GameServer::PostAsPlayer("v1/Friend/AcceptingDecliningInvitations.php")
                                    .Field("receiverID", receiverID)
                                    .Field("action", action);
    const ServerReply<QString> reply = co_await GameServer::Ask<QString>(request);
    if (IsConfirmed(reply, "[SetAcceptDeclineAsync] Invalid server JSON: ")) {
        SetFriendCount(GameData.friendCount - 1);
        co_return true;
    }

    const bool blank = reply.http.Ok() && !reply.readable && reply.parseError.isEmpty();
    if (!blank)
        AddFriend::ShowError(action == "accept" ? "Friends.AcceptError" : "Friends.RejectError");
    co_return false;
}

Task<> ServerFriends::CheckInvitations()
{
    const HttpRequest request = GameServer::PostAsPlayer("v1/Friend/CheckInvitations.php");
    const ServerReply<int> reply = co_await GameServer::Ask<int>(request);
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
