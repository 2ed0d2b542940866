/*
 * Announces the event with its title, two sample tiles, a countdown and its prizes. Init picks the
 * theme's texts and pictures once, then a timer updates the countdown twice a second and closes
 * the panel when the event's data is gone.
 */
#include "events/weaponry/ShowWAPanelFirst.h"

#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "events/weaponry/WARewards.h"
#include "events/weaponry/WATheme.h"

namespace corvana {

void ShowWAPanelFirst::Init()
{
    const WASprieType theme = GameData.wAData->Type;
    titleKey_ = WATheme::TitleKey(theme);
    tiles_ = {WATheme::GetSpriteForLevel(theme, 11), WATheme::GetSpriteForLevel(theme, 12)};
    TimerUpdate();
    Clock::Every(this, 0.5, [this] { TimerUpdate(); });
}

void ShowWAPanelFirst::TimerUpdate()
{
    // The remote settings may arrive late, and say that the window is over.
    if (!GameData.wAData) {
        Close();
        return;
    }
    const WAData& event = *GameData.wAData;
    const DateTime now = Clock::UtcNow();
    running_ = event.EventStart <= now;
    // Counts down to the end once the start is reached, and to the start before that.
    startTimeText = Timer::FormatTimeLong(((running_ ? event.EventEnd : event.EventStart) - now).WholeSeconds());
    emit changed();
}

QVariantList ShowWAPanelFirst::RewardLooks()
{
    QVariantList looks;
    const auto add = [&looks](const ItemData& prize) { looks.append(QVariant::fromValue(prize.Look())); };
    std::ranges::for_each(WARewards::itemDatas, add);
    // The projection hands add each milestone's main reward; the bonuses follow in the loop below,
    // after all main rewards.
    std::ranges::for_each(WARewards::Milestones, add, &RewardItemData::reward);
    for (const RewardItemData& milestone : WARewards::Milestones)
        std::ranges::for_each(milestone.Bonuses(), add);
    return looks;
}

} // namespace corvana
