/*
 * Shows the event's texts, logo and remaining time straight from GameData. A one-second clock
 * emits changed, which makes the countdown refresh; the other properties are constant. HandleEvent
 * starts the boss event, then closes the panel.
 */
#include "events/package/OpenEvents.h"

#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "events/boss/BossEvent.h"
#include "platform/Clock.h"

namespace corvana {

OpenEvents::OpenEvents()
{
    ID = 100;
    Clock::Every(this, 1, [this] { emit changed(); });
}

void OpenEvents::HandleEvent()
{
    BossEvent::Instance->Start();
    Close();
}

QString OpenEvents::TitleText()
{
    return GameData.eventTitle;
}

QString OpenEvents::DescText()
{
    return GameData.eventDesc;
}

QString OpenEvents::Logo()
{
    return GameData.eventLogo;
}

QString OpenEvents::TimerText()
{
    return Timer::FormatUntil(GameData.eventEnd);
}

} // namespace corvana
