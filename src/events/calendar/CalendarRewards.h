#pragma once

#include "events/calendar/CalendarRewardEnum.h"
#include "events/prizes/Prize.h"
#include "kit/ItemLook.h"

#include <optional>

namespace corvana {

/// What the login calendar can pay, and how likely on which day.
namespace CalendarRewards {

CalendarRewardEnum SelectLow();
CalendarRewardEnum SelectMedium();
CalendarRewardEnum SelectBig();
CalendarRewardEnum SelectMega();
CalendarRewardEnum SelectMegaP();

/// Draws whichever of the run's two reward rows is missing.
void GenerateRewards();
/// Nothing for a saved number that is no kind.
std::optional<Prize> PrizeOf(CalendarRewardEnum kind);
/// The kind's icon in the legend.
ItemLook RewardIcon(CalendarRewardEnum kind);

} // namespace CalendarRewards

} // namespace corvana
