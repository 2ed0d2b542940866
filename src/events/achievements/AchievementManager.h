#pragma once

#include "base/Service.h"
#include "events/achievements/Achievement.h"

#include <QObject>

#include <vector>

namespace corvana {

/// Keeps the achievements and takes the rest of the game's reports of progress.
class AchievementManager : public QObject, public Service<AchievementManager> {
public:
    static inline auto& Self = Instance;

    AchievementManager();

    /// In the order of the panel and the save, which is not the order of the IDs.
    std::vector<Achievement> achievementsDict;

    Achievement* Find(AchievementEnum id);
    void AddAchievement(AchievementEnum id, const BigInt& amount);
    /// Whether any achievement has a star waiting to be collected.
    static bool IsCompleted();
    std::vector<Achievement> GetAchievementsForSave() const { return achievementsDict; }

    void InitializeAchievements();
    /// Copies the lifetime totals of GameData into their achievements.
    void SetAchievement();
};

} // namespace corvana
