/*
 * Fills the achievements panel with one row per achievement, and keeps the points and badges in
 * step with GameData.achievementPoints. A timer polls four times a second, and the polling methods
 * emit changed only when the text or the badge level differs from the last one drawn.
 */
#include "events/achievements/OpenAchievements.h"

#include "core/state/GameData.h"
#include "events/achievements/AchievementItem.h"
#include "events/achievements/AchievementManager.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

constexpr double _updateInterval = 0.25;
constexpr int PointsPerBadgeLevel = 50;
constexpr int LevelsToFirstBadge = 5;
constexpr int LevelsToSecondBadge = 9;

constexpr auto spriteNone = "badges/none";
constexpr auto spriteFirst = "badges/first";
constexpr auto spriteSecond = "badges/second";

} // namespace

QString Badgle::Sprite() const
{
    static constexpr const char* sprites[] = {spriteNone, spriteFirst, spriteSecond};
    // The enum value is the index, so the array must keep the order of BadgeLevel.
    return visible ? sprites[static_cast<int>(currentLevel)] : "";
}

OpenAchievements::OpenAchievements()
{
    HelpKey = "Help.Achievements";
    Clock::Every(this, _updateInterval, [this] { UpdateAchievementsDisplay(); });
}

void OpenAchievements::InitializeAchievements()
{
    for (const Achievement& achievement : AchievementManager::Self->achievementsDict)
        rows_.Append(new AchievementItem(achievement));
    // While _cachedPoints is still -1 this hides every badge, until a poll finds the real level.
    ForceUpdateBadges();
}

void OpenAchievements::UpdateAchievementsDisplay()
{
    UpdatePointsDisplay();
    UpdateBadges();
}

void OpenAchievements::UpdatePointsDisplay()
{
    const QString text = QString("x%1").arg(GameData.achievementPoints);
    // std::exchange stores the new text and returns the old one for the comparison.
    if (std::exchange(_valueText, text) != text)
        emit changed();
}

void OpenAchievements::UpdateBadges()
{
    // Whole levels only: 120 points give level 2. The initial -1 makes the first poll draw even at
    // level 0.
    const int levels = GameData.achievementPoints / PointsPerBadgeLevel;
    if (std::exchange(_cachedPoints, levels) != levels)
        ForceUpdateBadges();
}

void OpenAchievements::ForceUpdateBadges()
{
    for (int index = 0; index < std::ssize(_badges); ++index)
        UpdateBadgeLevel(_badges[index], index);
    emit changed();
}

void OpenAchievements::UpdateBadgeLevel(Badgle& badge, int index) const
{
    badge.visible = _cachedPoints >= index;
    // The higher grade is tested first, since a level that reaches it also passes the lower test.
    // Badge 3 shows from level 3 (150 points), turns First at 8 and Second at 12. Below First the
    // grade is left as it was, not reset.
    if (_cachedPoints >= index + LevelsToSecondBadge)
        badge.SetLevel(BadgeLevel::Second);
    else if (_cachedPoints >= index + LevelsToFirstBadge)
        badge.SetLevel(BadgeLevel::First);
}

QStringList OpenAchievements::BadgeSprites() const
{
    QStringList sprites;
    for (const Badgle& badge : _badges)
        sprites.append(badge.Sprite());
    return sprites;
}

} // namespace corvana
