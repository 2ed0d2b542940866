/*
 * Drives the day and week resets and the online-time task from one call per frame. Update does
 * nothing until the game has started; then it checks both reset times kept in GameData, and after
 * that adds the frame's time to a counter that reports every 15 seconds.
 */
#include "core/time/GameTimeManager.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/time/NearestHourCalculator.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

constexpr int OnlineReportSeconds = 15;

void WatchReset(DateTime& reset, qint64& secondsLeft, bool weekly, Callback<>& onReset)
{
    const double left = (reset - Clock::UtcNow()).TotalSeconds();
    // Taken before the reset moves, so in the frame of the turn it is zero or negative.
    secondsLeft = static_cast<qint64>(left);
    if (left >= 0)
        return;
    // Moved before the callback runs, so that listeners already find the next reset time.
    reset = ResetHour.GetNearestTargetHour(weekly);
    onReset();
}

} // namespace

GameTimeManager::GameTimeManager()
{
    GetSecondToResetDay = 0;
    GetSecondToResetWeek = 0;
    Clock::EveryFrame(this, [this](float deltaTime) { Update(deltaTime); });
}

void GameTimeManager::Update(float deltaTime)
{
    if (!Game::Instance || !Game::Instance->gameStarted)
        return;

    WatchReset(GameData.GameNextDayReset, GetSecondToResetDay, false, onRestardDay);
    WatchReset(GameData.GameNextWeekReset, GetSecondToResetWeek, true, onRestardWeek);

    time += deltaTime;
    if (time >= OnlineReportSeconds) {
        time = 0;
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::OnlineTime, OnlineReportSeconds);
    }
}

} // namespace corvana
