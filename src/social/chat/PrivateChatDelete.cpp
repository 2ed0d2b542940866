/*
 * Sends the deletion request and reduces its outcome to a status.
 */
#include "social/chat/PrivateChatDelete.h"

#include "base/Log.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

// Shows nothing to the player: the reason goes to the log, and a caller that gets Error is the one
// to call ShowError.
Task<ServerStatus> PrivateChatDelete::SendAsync(QString userID)
{
    const HttpRequest request = GameServer::PostAsPlayer("v1/PrivateChat/Delete.php").Field("participantID", userID);
    const HttpReply reply = co_await Http::Send(request);
    if (reply.Ok())
        co_return ServerStatus::Success;
    Log::Error("Wyjątek podczas wykonywania zapytania: " + reply.Error);
    co_return ServerStatus::Error;
}

void PrivateChatDelete::ShowError()
{
    MessageBox::ShowErrorPhrase("Chat.Private.Error");
}

} // namespace corvana
