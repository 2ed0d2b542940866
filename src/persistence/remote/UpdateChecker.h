#pragma once

#include "base/Task.h"

namespace corvana {

/// Asks the game server once, as the scene starts, whether there is a newer build, and if so says so to the player.
class UpdateChecker : public QObject {
public:
    UpdateChecker();

private:
    Task<> CheckForUpdate();
};

} // namespace corvana
