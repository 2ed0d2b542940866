/*
 * Multiplies the damage by 1, or on a critical roll by the factor for the player's multiplier
 * level.
 */
#include "core/fight/CriticalHit.h"

#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"

namespace corvana {

namespace {

Decimal GetCriticalMultiplier(float chance)
{
    if (RandomUtils::GetRandomNumber() >= static_cast<double>(chance))
        return 1;
    const auto& factors = GameData.CriticalHitMultiItemArray;
    // A level beyond the table uses its last factor, and a negative one the first.
    const int level = std::clamp(GameData.criticalMultiplier, 0, static_cast<int>(factors.size()) - 1);
    return Decimal::FromFloat(factors[level]);
}

} // namespace

Decimal RollCritical(const Decimal& damage, float chance)
{
    return damage * GetCriticalMultiplier(chance);
}

} // namespace corvana
