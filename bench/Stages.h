#pragma once

/// Each stage is one run of the game in a process of its own, and reports what it measured.
namespace corvana::bench {

/// Saves the player whom all other stages load: level 60, everything unlocked, heroes, 50 backpack entries.
void PreparePlayer();

// On the real clock.

void MeasureStart();
/// The main screen: idle, tapped and minimised.
void MeasureMainScreen();

// On a clock that skips the waits. The work is still timed on the real one.

/// Every panel of the tour at its first opening, then the backpack and the save with 5,000 entries.
void MeasurePanels();
void MeasureLeak();

} // namespace corvana::bench
