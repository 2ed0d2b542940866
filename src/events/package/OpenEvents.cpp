#include "events/package/OpenEvents.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "platform/Clock.h"

namespace corvana {

OpenEvents::OpenEvents()
{
    ID = 100;
    Clock::Every(this, 1, [this] { emit changed(); });
}

void OpenEvents::HandleEvent()
{
    Game::Instance->SetEventMonster();
    Game::Instance->ShowMonster(false);
    Game::Instance->ShowEvent(true);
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
    return Timer::FormatTime((GameData.eventEnd - Clock::UtcNow()).WholeSeconds());
}

} // namespace corvana
