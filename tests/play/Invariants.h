#pragma once

/// What must hold whatever the player does. Each check reports to the running test.
namespace corvana::Invariants {

void ExpectNoNegativeBalance();
/// Every entry has a number of its own, is worn once at most, and agrees with its wearer.
void ExpectSoundBackpack();
/// Saves, loads that save into a blank state and saves again. The game cannot go on afterwards.
void ExpectSaveSurvivesLoading();

} // namespace corvana::Invariants
