#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Posts scores to the caves' leaderboards.
class DungeonSendScore : public QObject, public Service<DungeonSendScore> {
public:
    /// Gives whether the server has stored it.
    Task<bool> SendScore(int caveLevel, std::int64_t score, int level);
};

} // namespace corvana
