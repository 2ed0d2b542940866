/*
 * Each round reports a hit, then schedules the next from the current attack speed: 0.3 gives 0.7
 * seconds. The floor keeps the delay positive when the speed reaches 1 or more.
 */
#include "core/fight/AutoClick.h"

#include "core/state/GameData.h"
#include "platform/Clock.h"

#include <algorithm>

namespace corvana {

void AutoClick::Start()
{
    constexpr float ShortestInterval = 0.01F;
    onUpdate();
    Clock::After(this, std::max(ShortestInterval, 1 - GameData.DPSAttackSpeed), [this] { Start(); });
}

} // namespace corvana
