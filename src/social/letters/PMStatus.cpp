/*
 * Posts a letter's new status to the game server and tells the caller how the request went.
 */
#include "social/letters/PMStatus.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"

namespace corvana {

Task<> PMStatus::SendData(PMMessageData pm, Status status, std::function<void(bool)> onComplete)
{
    // The enum's position is what the server receives: MessageRead goes out as 1, MessageDelete as
    // 2. Reordering the enum would change the meaning of the requests.
    const HttpRequest request = GameServer::Post("v1/PM/PMStatus.php")
                                    .Field("id", pm.id)
                                    .Field("userID", GameData.userID)
                                    .Field("status", static_cast<int>(status))
                                    .Timeout(GameServer::NoTimeout);
    const HttpReply reply = co_await Http::Send(request);
    // The callback is optional, and calling an empty std::function throws.
    if (onComplete)
        onComplete(reply.Ok());
    if (!reply.Ok())
        Log::Error("Błąd podczas wysyłania danych: " + reply.Error);
}

} // namespace corvana
