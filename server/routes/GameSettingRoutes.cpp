/*
 * Serves two reads: a version number that a setting can override, and the current event window,
 * wrapped in a one-element array with a fixed type. Neither handler looks at the request, so every
 * player gets the same answer.
 */
#include "server/EventWindow.h"
#include "server/LocalServer.h"
#include "server/routes/Routes.h"

#include <QDateTime>

namespace corvana::server {

void AddGameSettingRoutes(LocalServer& server)
{
    server.Get("v1/Check.php", [&server](const Request&) {
        const int version = server.Setting("Version", BUNDLE_CODE).toInt();
        return Reply::Bare(Json::Object({{"Version", version}, {"Error", 0}}));
    });

    server.Get("v2/Save/LoadGameSetting.php", [&server](const Request&) {
        const EventWindow window = EventWindow::Current(server);
        const Json setting = Json::Object({
            {"id", window.Id},
            {"type", "Weaponry"},
            {"dtStart", window.Start.ToQDateTime().toString("yyyy-MM-dd HH:mm:ss")},
            {"duration", window.Hours},
            {"extraData", window.Theme},
        });
        return Reply::Success(Json::Array().Append(setting));
    });
}

} // namespace corvana::server
