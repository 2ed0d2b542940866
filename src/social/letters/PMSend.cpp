/*
 * Checks a letter, encodes it and posts it to the game server, giving back whether the HTTP
 * request succeeded.
 */
#include "social/letters/PMSend.h"

#include "base/Log.h"
#include "base/Scrambler.h"
#include "core/state/GameData.h"
#include "persistence/requests/GameServer.h"

namespace corvana {

Task<bool> PMSend::SendData(PMMessageData pm)
{
    // A character outside the basic plane, such as an emoji, takes two UTF-16 units. Text cut
    // between them is not valid, and the letter is refused before any request is made.
    if (!pm.title.isValidUtf16() || !pm.message.isValidUtf16()) {
        Log::Error("A letter with half a character cannot be sent.");
        co_return false;
    }

    // The userID inside the encoded letter is the recipient's; the separate field of the same name
    // is the sender's.
    const HttpRequest request = GameServer::Post("v1/PM/PMSend.php")
                                    .Field("data", Scrambler::ToBase64(Scrambler::SwapCodePoints(ToJsonText(pm))))
                                    .Field("userID", GameData.userID)
                                    .Timeout(GameServer::NoTimeout);
    const HttpReply reply = co_await Http::Send(request);
    if (reply.Ok())
        Log::Info("Private message request completed.");
    else
        Log::Error("Błąd podczas wysyłania danych: " + reply.Error);
    co_return reply.Ok();
}

} // namespace corvana
