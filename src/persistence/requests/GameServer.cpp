/*
 * Builds requests to the game server, with one address prefix and one time-out for both methods,
 * and recognises its bare-word success reply. Nothing is sent here; that is left to the caller.
 */
#include "persistence/requests/GameServer.h"

#include "core/state/GameData.h"

namespace corvana::GameServer {

HttpRequest Get(const QString& path)
{
    return HttpRequest::Get(GameData.GameURL + path).Timeout(TimeoutSeconds);
}

HttpRequest Post(const QString& path)
{
    return HttpRequest::Post(GameData.GameURL + path).Timeout(TimeoutSeconds);
}

HttpRequest PostAsPlayer(const QString& path)
{
    return Post(path).Field("userID", GameData.userID);
}

bool SaysSuccess(const HttpReply& reply)
{
    return reply.Ok() && reply.Text().trimmed().compare("success", Qt::CaseInsensitive) == 0;
}

} // namespace corvana::GameServer
