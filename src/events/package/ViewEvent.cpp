/*
 * Shows the event button and refreshes its countdown every second.
 */
#include "events/package/ViewEvent.h"

#include "core/state/GameData.h"
#include "core/text/Timer.h"
#include "platform/Clock.h"

namespace corvana {

void ViewEvent::Show(const QString& icon)
{
    if (!icon.isEmpty())
        Logo = icon;
    // The clock starts on the first call only, so repeated calls do not stack timers.
    if (!std::exchange(shown_, true))
        Clock::Every(this, 1, [this] { Update(); });
    Update();
}

void ViewEvent::Update()
{
    timer_ = Timer::FormatUntil(GameData.eventEnd);
    emit changed();
}

} // namespace corvana
