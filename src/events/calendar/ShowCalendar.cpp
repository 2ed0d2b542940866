/*
 * Marks the calendar button when a loaded game has reached the next noon, and on a click clears
 * the mark and opens the panel.
 */
#include "events/calendar/ShowCalendar.h"

#include "core/state/GameData.h"
#include "events/calendar/OpenCalendar.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ShowCalendar::ShowCalendar()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { HandleGameLoaded(); });
}

void ShowCalendar::HandleClaimButtonClick()
{
    GameData.CalendarNewDay = 0;
    itsNew_ = false;
    emit changed();
    SoundManager::Play(SoundManager::PanelOpen);
    PanelManager::Instance->Open<OpenCalendar>()->CloseSound = SoundManager::PanelClose;
}

void ShowCalendar::HandleGameLoaded()
{
    // Only ever sets the mark. A 1 that came with the loaded data stays until the button is
    // clicked, even if no new day has begun.
    if (Clock::UtcNow() >= OpenCalendar::NextDayTime())
        GameData.CalendarNewDay = 1;
    itsNew_ = GameData.CalendarNewDay == 1;
    emit changed();
}

} // namespace corvana
