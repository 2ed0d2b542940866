/*
 * Defines the one global game state, whose constructor builds its three server addresses from the
 * same build-settings host.
 */
#include "core/state/GameData.h"

#include "platform/BuildSettings.h"

namespace corvana {

GameState GameData;

GameState::GameState()
    : androidPackageID("com.Tarnwick.Corvana"), GameURL(QString("https://%1/").arg(BuildSettings::ServerHost)),
      ServerURL(QString("wss://%1/ws/").arg(BuildSettings::ServerHost)),
      EventServerURL(QString("wss://%1/ev/").arg(BuildSettings::ServerHost))
{
}

} // namespace corvana
