/*
 * Starts the energy clock in local time, which DungeonPanel also counts by.
 */
#include "dungeons/caves/Dungeon.h"

#include "platform/Clock.h"

namespace corvana {

Dungeon::Dungeon() : EnergyReset(Clock::LocalNow()) {}

} // namespace corvana
