#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Asks the server for the player's place at a milestone level, and announces it while it is among the first.
class PlayerUpdateLevel : public QObject, public Service<PlayerUpdateLevel> {
public:
    static inline auto& Self = Instance;

    PlayerUpdateLevel();

    /// The fight calls it after every kill.
    void Send();
    static bool ShouldSkipLevel(int level, int count);

private:
    Task<> Check(int level);

    /// The last milestone announced on this device, by whichever account.
    int cachedLevel = 0;
    bool isRequestPending = false;
};

} // namespace corvana
