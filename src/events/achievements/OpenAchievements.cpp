#include "events/achievements/OpenAchievements.h"

#include "core/state/GameData.h"
#include "events/achievements/AchievementItem.h"
#include "events/achievements/AchievementManager.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

constexpr double BadgeUpdateInterval = 0.25;
constexpr int PointsPerBadgeLevel = 50;
constexpr int LevelsToFirstBadge = 5;
constexpr int LevelsToSecondBadge = 9;

} // namespace

QString Badgle::Sprite() const
{
    static constexpr const char* sprites[] = {"badges/none", "badges/first", "badges/second"};
    return visible ? sprites[static_cast<int>(currentLevel)] : "";
}

OpenAchievements::OpenAchievements()
{
    HelpKey = "Help.Achievements";
    Clock::Every(this, BadgeUpdateInterval, [this] { UpdateAchievementsDisplay(); });
}

void OpenAchievements::InitializeAchievements()
{
    for (const Achievement& achievement : AchievementManager::Self->achievementsDict)
        rows_.Append(new AchievementItem(achievement));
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
    if (std::exchange(valueText_, text) != text)
        emit changed();
}

void OpenAchievements::UpdateBadges()
{
    const int levels = GameData.achievementPoints / PointsPerBadgeLevel;
    if (std::exchange(cachedPoints_, levels) != levels)
        ForceUpdateBadges();
}

void OpenAchievements::ForceUpdateBadges()
{
    for (int index = 0; index < std::ssize(badges_); ++index)
        UpdateBadgeLevel(badges_[index], index);
    emit changed();
}

void OpenAchievements::UpdateBadgeLevel(Badgle& badge, int index) const
{
    badge.visible = cachedPoints_ >= index;
    if (cachedPoints_ >= index + LevelsToSecondBadge)
        badge.SetLevel(BadgeLevel::Second);
    else if (cachedPoints_ >= index + LevelsToFirstBadge)
        badge.SetLevel(BadgeLevel::First);
}

QStringList OpenAchievements::BadgeSprites() const
{
    QStringList sprites;
    for (const Badgle& badge : badges_)
        sprites.append(badge.Sprite());
    return sprites;
}

} // namespace corvana
