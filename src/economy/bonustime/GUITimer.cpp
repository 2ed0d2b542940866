/*
 * The end of the bonus time and its total length live in the game data, where extending changes
 * them and a check in every frame reads them. That check sets the factor, the text and the bar,
 * and clears both values once the time is over.
 */
#include "economy/bonustime/GUITimer.h"

#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "economy/bonustime/ViewTimerExtra.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

GUITimer::GUITimer()
{
    Clock::EveryFrame(this, [this](float) { Update(); });
}

void GUITimer::Extend(long long minutes)
{
    // Without a running bonus the minutes count from now, otherwise from the current end.
    if (GameData.CurrenTime.IsUnset())
        GameData.CurrenTime = Clock::UtcNow();
    GameData.CurrenTime = GameData.CurrenTime.AddMinutes(static_cast<double>(minutes));
    // The bar's full length in seconds: 10 minutes and then 5 more make 900.
    GameData.timeEnd += minutes * 60;
}

void GUITimer::Plus()
{
    PanelManager::Instance->Open<ViewTimerExtra>();
}

void GUITimer::Update()
{
    CheckAndHandleTimerEnd();
    const bool running = !GameData.CurrenTime.IsUnset();
    GameData.Timer = running ? 2 : 1;
    if (running)
        UpdateTimer();
}

void GUITimer::CheckAndHandleTimerEnd()
{
    if (GameData.CurrenTime.IsUnset())
        EndTimer();
}

void GUITimer::UpdateTimer()
{
    const TimeSpan remaining = GameData.CurrenTime - Clock::UtcNow();
    if (remaining <= TimeSpan()) {
        EndTimer();
        return;
    }
    ShowTime(Timer::FormatTimeShort(remaining.WholeSeconds()));
    progress.SetProgress(remaining.WholeSeconds(), GameData.timeEnd);
}

void GUITimer::EndTimer()
{
    GameData.timeEnd = 0;
    GameData.CurrenTime = DateTime::MinValue();
    ShowTime({});
}

void GUITimer::ShowTime(const QString& text)
{
    // Runs every frame, but announces only a text that differs.
    if (std::exchange(timeText, text) != text)
        emit changed();
}

} // namespace corvana
