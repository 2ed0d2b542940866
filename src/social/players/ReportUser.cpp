/*
 * Posts a report about a player and shows an error box if the server does not confirm it.
 */
#include "social/players/ReportUser.h"

#include "base/Log.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

Task<> ReportUser::SendAsync(QString userID, ReportType type)
{
    // Without an ID there is nobody to report, so nothing is sent and no error appears.
    if (userID.isEmpty())
        co_return;

    const HttpRequest request = GameServer::PostAsPlayer("v1/Setting/Report.php")
                                    .Field("reportedID", userID)
                                    .Field("reportType", static_cast<int>(type))
                                    .Timeout(GameServer::NoTimeout);
    const HttpReply reply = co_await Http::Send(request);
    // A good HTTP status is not enough, since the server can answer and still refuse. A refusal
    // logs the warning alone; a failed request logs the error as well.
    if (GameServer::SaysSuccess(reply))
        co_return;

    Log::Warning("The server did not accept the report: " + reply.Text());
    if (!reply.Ok())
        Log::Error("The report could not be sent: " + reply.Error);
    MessageBox::ShowErrorPhrase("Player.ReportError");
}

} // namespace corvana
