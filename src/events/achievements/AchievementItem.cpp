/*
 * Runs one row of the achievements panel. Drawing reads the row's own copy, while a collect
 * changes the manager's record and then copies it back through UpdateUI.
 */
#include "events/achievements/AchievementItem.h"

#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void AchievementItem::HandleCollect(QPointF button)
{
    // The test below uses the live record, not shown_, so an outdated row cannot collect a star
    // twice. The ID must exist in the manager, since Find's result is used without a null test.
    Achievement& achievement = *AchievementManager::Self->Find(shown_.ID);
    if (achievement.HasStarToCollect()) {
        CurrencyManager::Instance->AddRubies(RewardValue);
        achievement.Claimed = true;
        ++achievement.Stars;
        GameData.achievementPoints += PointsPerStar;
        UpdateUI();
        SoundManager::Play(SoundManager::CollectPoints);
        ResourceSpawner::Instance->SpawnRubies(button, 3);
    }
    // Worked out over all achievements, even if nothing was collected, so the flag stays set while
    // another star is waiting.
    GameData.LordNewAchievement = AchievementManager::IsCompleted();
}

void AchievementItem::UpdateUI()
{
    shown_ = *AchievementManager::Self->Find(shown_.ID);
    emit changed();
}

BigInt AchievementItem::GetCurrentThreshold() const
{
    if (shown_.NeededList.empty())
        return 0;
    // With five thresholds and Stars at 5, the index is held at 4.
    return shown_.NeededList[std::clamp(shown_.Stars, 0, static_cast<int>(shown_.NeededList.size()) - 1)];
}

qreal AchievementItem::Progress() const
{
    const BigInt threshold = GetCurrentThreshold();
    // This also catches the zero threshold of an empty list, as long as Current is not negative,
    // and so keeps zero out of the division.
    if (shown_.Current >= threshold)
        return 1;
    return (Decimal::FromBig(shown_.Current) / Decimal::FromBig(threshold)).ToDouble();
}

QString AchievementItem::ProgressValue() const
{
    const auto write = [this](const BigInt& amount) {
        return shown_.ID == AchievementEnum::Online ? Timer::FormatTime(Decimal::FromBig(amount).ToLong())
                                                    : NumberEncoder::FormatNumber(amount);
    };
    return write(shown_.Current) + "/" + write(GetCurrentThreshold());
}

} // namespace corvana
