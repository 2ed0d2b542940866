/*
 * Holds the rules for hatching: finding a nest's record and egg, the time left, the points and the
 * price of finishing early. Duration and points come from one table indexed by rarity. Time is
 * measured against the UTC clock, so eggs go on hatching while the game is closed.
 */
#include "inventory/nests/Hatching.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

struct HatchTerms {
    int Minutes = 0;
    int Points = 0;
};

/// By ItemClass. A Legendary egg takes longer and pays more than an Epic one.
constexpr HatchTerms HatchTable[] = {{240, 50}, {360, 100}, {600, 500}, {480, 200}, {720, 1'000}};

HatchTerms HatchTermsOf(ItemClass itemClass)
{
    // None is 10 and lies past the five rows, so it gets the zero defaults.
    const auto index = static_cast<std::size_t>(itemClass);
    return index < std::size(HatchTable) ? HatchTable[index] : HatchTerms{};
}

} // namespace

std::optional<Nest>& Hatching::Record(int index)
{
    static constexpr std::array records{&GameState::eggNest1, &GameState::eggNest2, &GameState::eggNest3,
                                        &GameState::eggNest4, &GameState::eggNest5, &GameState::eggNest6};
    // Returns a reference into GameData, so writes reach the game state itself. An index outside 0
    // to 5 makes at() throw.
    return GameData.*records.at(index);
}

BackpackPtr Hatching::EggIn(const Nest& nest)
{
    const BackpackPtr row = nest.ID == 0 ? nullptr : BackpackManager::Instance->FindRow(nest.ID);
    return row && row->ItemType == ItemType::Egg ? row : nullptr;
}

TimeSpan Hatching::TimeLeft(const Nest& nest)
{
    return nest.hatchingTime - Clock::UtcNow();
}

bool Hatching::HasHatched(const Nest& nest)
{
    // The ID test is needed because a collected nest has the minimum time, which is long past and
    // would count as hatched.
    return nest.ID != 0 && TimeLeft(nest) <= TimeSpan();
}

QString Hatching::TimeText(const Nest& nest)
{
    return HasHatched(nest) ? Language::Load("Egg.Hatched") : Timer::FormatTime(TimeLeft(nest).WholeSeconds());
}

int Hatching::GetBaseHatchTime(ItemClass itemClass)
{
    return HatchTermsOf(itemClass).Minutes;
}

double Hatching::CalculateHatchDuration(ItemClass itemClass)
{
    constexpr double share = 0.25;
    // The bonus is a percentage. An Epic egg with 20 takes 480 * 0.8 * 0.25 = 96 minutes.
    return GetBaseHatchTime(itemClass) * (1 - GameData.EggHatchingSpeedItem / 100.0) * share;
}

int Hatching::GetRewardPoints(ItemClass itemClass)
{
    return HatchTermsOf(itemClass).Points;
}

int Hatching::RubyPrice(TimeSpan left)
{
    constexpr float costPerMinute = 0.2f;
    // The cast drops the fraction: 64 minutes give 12.8 and cost 12, while 3 minutes give 0.6 and
    // are raised to 1.
    return left > TimeSpan() ? std::max(1, static_cast<int>(left.TotalMinutes() * costPerMinute)) : 0;
}

} // namespace corvana
