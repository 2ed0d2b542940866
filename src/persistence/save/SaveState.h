#pragma once

#include "persistence/save/SaveData.h"

/// The two directions between the live game and its save record. Both throw when a service that they need is missing.
namespace corvana::SaveState {

/// The record shares nothing that the game may change, so it may be written out on another thread.
SaveData Capture();

/// Also rebuilds what the record leaves out: the entries' stats and who wears them.
void Restore(const SaveData& save);

} // namespace corvana::SaveState
