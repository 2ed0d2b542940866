#include "core/fight/CriticalHit.h"

#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"

namespace corvana {

Decimal RollCritical(const Decimal& damage, float chance)
{
    if (RandomUtils::GetRandomNumber() >= static_cast<double>(chance))
        return damage;
    const auto& factors = GameData.CriticalHitMultiItemArray;
    const int level = std::clamp(GameData.criticalMultiplier, 0, static_cast<int>(factors.size()) - 1);
    return damage * Decimal::FromFloat(factors[level]);
}

} // namespace corvana
