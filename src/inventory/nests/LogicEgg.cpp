/*
 * Recounts the hatched eggs after each load and on a regular tick. Starting from 0 every time
 * corrects any drift from changes made elsewhere, such as the decrement in EggNest::Collect.
 */
#include "inventory/nests/LogicEgg.h"

#include "core/state/GameData.h"
#include "inventory/nests/Hatching.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"

namespace corvana {

LogicEgg::LogicEgg()
{
    GameSaveManager::Instance->onLoadGame.Add(this, &CountHatched);
    Clock::Every(this, 1, &CountHatched);
}

void LogicEgg::CountHatched()
{
    GameData.incubatorEnds = 0;
    for (int index = 0; index < Hatching::NestCount; ++index) {
        const std::optional<Nest>& nest = Hatching::Record(index);
        if (nest && Hatching::HasHatched(*nest))
            ++GameData.incubatorEnds;
    }
}

} // namespace corvana
