#pragma once

#include "dungeons/expeditions/ExpeditionStatusEum.h"

namespace corvana {

/// The prices, the clock and the level of the player's expedition, whose state is in GameData.
namespace Expedition {

inline constexpr int MaxLevel = 7;
inline constexpr int BASE_EXPEDITION_DURATION = 3;
inline constexpr int BASE_EXPEDITION_COST = 150;
inline constexpr int BASE_RUBIES_COST = 5;
/// The minutes that one ruby takes off.
inline constexpr int RUBIES_PER_MINUTE = 10;

bool Is(ExpeditionStatusEum status);
int MeatPrice();
int RubyPrice();
/// In seconds; negative once the time has passed.
double GetTimeRemaining();
/// The price of finishing, to within ten minutes.
int CalculateRubiesCost(double secondsLeft);

void SendForExpedition();
void Shorten(int minutes);
/// Gives whether the party has just come home.
bool EndIfDue();

/// The binoculars that the next level costs; 0 at the highest.
int UpgradePrice();
bool CanUpgrade();
/// Also lengthens a journey that is under way.
void Upgrade();

} // namespace Expedition

} // namespace corvana
