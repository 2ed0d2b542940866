/*
 * Runs the nine-day login calendar on the state kept in GameData: the open day, the collected
 * marks, the reward rows and two noon times. Init brings that state into shape when the panel
 * opens, and Update then checks each frame for a restart, a new day and a changed countdown text.
 * ClaimReward pays the open day from both rows.
 */
#include "events/calendar/OpenCalendar.h"

#include "core/state/GameData.h"
#include "core/text/DateTimeExt.h"
#include "core/text/Language.h"
#include "core/time/GameTimeManager.h"
#include "economy/rewards/RewardListManager.h"
#include "events/calendar/CalendarRewards.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// Every time on one UTC date gives the same noon: 03:00 and 18:40 both become 12:00.
DateTime NoonOf(DateTime time)
{
    return DateTime::Utc(time.Year(), time.Month(), time.Day(), 12);
}

} // namespace

OpenCalendar::OpenCalendar()
{
    HelpKey = "Help.Calendar";
    Clock::EveryFrame(this, [this](float) { Update(); });
}

DateTime OpenCalendar::NextDayTime()
{
    return NoonOf(GameData.calendarTime).AddDays(1);
}

void OpenCalendar::Init()
{
    // Fills missing days with 0, not collected, and keeps the marks already there.
    GameData.CalendarDays.resize(DayCount);
    CalendarRewards::GenerateRewards();
    CheckUnlockNextDay();
    UpdateRemainingTime();
}

void OpenCalendar::ClaimReward(int day)
{
    // A day outside the list counts as collected, so nothing can be claimed once calendarOpened
    // has reached 9.
    if (day != OpenDay() || Collected().value(day, true))
        return;
    SoundManager::Play(SoundManager::Collect);
    GameData.CalendarDays[day] = 1;
    for (const auto* row : {&GameData.CalendarRewards, &GameData.CalendarRewardsP}) {
        if (day < std::ssize(*row))
            GetReward((*row)[day]);
    }
    emit changed();
}

void OpenCalendar::Update()
{
    // The restart is checked before the unlock. Nine days after the start noon, with day 8 open,
    // the calendar begins anew instead of moving on to 9.
    CheckResetForNewDay();
    CheckUnlockNextDay();
    UpdateRemainingTime();
}

void OpenCalendar::CheckUnlockNextDay()
{
    if (Clock::UtcNow() < NextDayTime() || GameData.calendarOpened >= DayCount)
        return;
    ++GameData.calendarOpened;
    // Moves on by one day, not to the present time. After three missed noons the following calls
    // still find a noon that has passed, and catch up one by one.
    GameData.calendarTime = NextDayTime();
    emit changed();
}

void OpenCalendar::CheckResetForNewDay()
{
    const DateTime end = NoonOf(GameData.calendarStartTime).AddDays(DayCount);
    // After a long absence the open day may still be 3. The restart then waits until the unlocks
    // have carried it to 8.
    if (Clock::UtcNow() >= end && GameData.calendarOpened >= DayCount - 1)
        ResetCalendar();
}

void OpenCalendar::ResetCalendar()
{
    GameData.calendarOpened = 0;
    GameData.CalendarDays.assign(DayCount, 0);
    GameData.CalendarRewards.clear();
    GameData.CalendarRewardsP.clear();
    GameData.calendarTime = NoonOf(Clock::UtcNow());
    GameData.calendarStartTime = GameData.calendarTime;
    // GenerateRewards fills only empty rows, so both had to be cleared above.
    CalendarRewards::GenerateRewards();
    emit changed();
}

void OpenCalendar::UpdateRemainingTime()
{
    const qint64 seconds = GameTimeManager::GetSecondToResetDay;
    const QString text = seconds <= 0 ? Language::Load("Calendar.TimeUp")
                                      : Language::Format("Calendar.Time", DateTimeExt::Convert(seconds));
    // This runs every frame; the signal goes out only when the text differs.
    if (std::exchange(remainingTimeText_, text) != text)
        emit ticked();
}

void OpenCalendar::GetReward(CalendarRewardEnum kind)
{
    const std::optional<Prize> prize = CalendarRewards::PrizeOf(kind);
    if (const RewardRows rows = prize ? prize->Grant() : RewardRows(); !rows.empty())
        RewardListManager::Instance->ShowRewards(rows);
}

QList<bool> OpenCalendar::Collected()
{
    QList<bool> collected;
    for (const int day : GameData.CalendarDays)
        collected.append(day == 1);
    return collected;
}

int OpenCalendar::OpenDay()
{
    return GameData.calendarOpened;
}

QVariantList OpenCalendar::Legend()
{
    QVariantList icons;
    // Counts through the enum's numbers, which must run from 1 to Fe1 without a gap. A kind added
    // after Fe1 would not appear.
    for (int kind = 1; kind <= static_cast<int>(CalendarRewardEnum::Fe1); ++kind)
        icons.append(QVariant::fromValue(CalendarRewards::RewardIcon(static_cast<CalendarRewardEnum>(kind))));
    return icons;
}

} // namespace corvana
