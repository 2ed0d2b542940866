/*
 * Feeds counts into the achievements and checks when the mark goes up and when a star is waiting
 * to be collected.
 */
#include "support/RulesTest.h"

namespace corvana {
namespace {

using AchievementRules = RulesTest;

TEST_F(AchievementRules, TheMarkRisesWhenTheNextStarIsReached)
{
    // The None kind raises nothing however large its count; 1,999 + 1 taps reach the first star.
    achievements.AddAchievement(AchievementEnum::None, 5000);
    achievements.AddAchievement(AchievementEnum::TapMonster, 1999);
    EXPECT_FALSE(GameData.LordNewAchievement);
    achievements.AddAchievement(AchievementEnum::TapMonster, 1);
    EXPECT_TRUE(GameData.LordNewAchievement);

    Achievement& taps = *achievements.Find(AchievementEnum::TapMonster);
    taps.Current = 1'000'000;
    // With a million taps a fifth star waits, but none after five or at -1.
    for (auto [stars, waiting] : {std::pair{4, true}, {5, false}, {-1, false}}) {
        taps.Stars = stars;
        EXPECT_EQ(AchievementManager::IsCompleted(), waiting) << stars;
    }
}

TEST_F(AchievementRules, LifetimeTotalsOverwriteTheirCountsWithoutRaisingTheMark)
{
    achievements.AddAchievement(AchievementEnum::KillMonster, 40);
    GameData.GlobalMonsterKills = 30;
    GameData.Level = 5;
    // The total replaces the count, so 40 falls to 30.
    achievements.SetAchievement();

    EXPECT_EQ(achievements.Find(AchievementEnum::KillMonster)->Current, 30);
    EXPECT_TRUE(AchievementManager::IsCompleted());
    EXPECT_FALSE(GameData.LordNewAchievement);
}

} // namespace
} // namespace corvana
