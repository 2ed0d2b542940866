/*
 * Makes one request when constructed and opens the update panel if the server names a higher build
 * number than this one. A failed request, an unreadable reply or a server error is only logged, so
 * the player notices nothing.
 */
#include "persistence/remote/UpdateChecker.h"

#include "base/Log.h"
#include "core/text/VersionManager.h"
#include "persistence/remote/ViewUpdateAvailable.h"
#include "persistence/requests/GameServer.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

namespace {

constexpr char apiEndPoint[] = "v1/Check.php";

struct UpdateInfo {
    int Version = 0;
    int Error = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Version", self.Version);
        field("Error", self.Error);
    }
};

void HandleUpdateCheckResponse(const QString& body)
{
    QString error;
    const std::optional<UpdateInfo> info = ReadReply<UpdateInfo>(body, error);
    if (!info) {
        // An empty body gives no value and no error text, so the log needs words of its own.
        Log::Warning("Error parsing JSON response: " + (error.isEmpty() ? "The reply is empty." : error));
    } else if (info->Error != 0) {
        Log::Warning(QString("Server Error: %1").arg(info->Error));
    } else if (VersionManager::Bundle < info->Version) {
        // Reached only for a strictly higher number: build 41 with 41 on the server opens nothing.
        Log::Info(QString("A newer version is available: %1 >= %2").arg(info->Version).arg(VersionManager::Bundle));
        PanelManager::Instance->Open<ViewUpdateAvailable>();
    }
}

} // namespace

UpdateChecker::UpdateChecker()
{
    // Not awaited: construction ends while the request is still under way.
    CheckForUpdate();
}

Task<> UpdateChecker::CheckForUpdate()
{
    const HttpRequest request = GameServer::Get(apiEndPoint).Timeout(GameServer::NoTimeout);
    const HttpReply reply = co_await Http::Send(request);
    if (reply.Ok())
        HandleUpdateCheckResponse(reply.Text());
    else
        Log::Warning("Error checking for updates: " + reply.Error);
}

} // namespace corvana
