#pragma once

#include "base/Service.h"
#include "base/Task.h"
#include "dungeons/caves/Dungeon.h"

#include <QObject>

namespace corvana {

/// Keeps the week's best result of each cave, and sees to it that the server learns of it.
/// A cave whose last send failed is marked in the stored settings until a send succeeds.
class DungeonCaveScoreSave : public QObject, public Service<DungeonCaveScoreSave> {
public:
    /// The stored result; null for a cave that has not been played this week.
    static DungeonScore* Find(int caveLevel);

    void SaveScore(int caveLevel, std::int64_t score, int level);
    void CheckAndRetryFailedScores();

private:
    Task<bool> Send(int caveLevel, std::int64_t score, int level);
    Task<> Resend(DungeonScore result);
};

} // namespace corvana
