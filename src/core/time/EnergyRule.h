#pragma once

#include "base/DateTime.h"

#include <algorithm>

namespace corvana {

/// Energy that comes back point by point, though only when somebody looks at it. `store` is a saved record with the
/// fields `Energy` and `EnergyReset`, the start of the running period.
struct EnergyRule {
    int Maximum;
    int SecondsPerPoint;

    void Spend(auto& store, int amount, DateTime now) const
    {
        const bool wasFull = store.Energy >= Maximum;
        store.Energy = std::max(0, store.Energy - amount);
        if (wasFull && store.Energy < Maximum)
            store.EnergyReset = now;
    }

    void Regenerate(auto& store, DateTime now) const
    {
        if (store.Energy >= Maximum)
            return;
        store.EnergyReset = std::min(store.EnergyReset, now);
        const qint64 periods = (now - store.EnergyReset).WholeSeconds() / SecondsPerPoint;
        store.Energy = static_cast<int>(std::min<qint64>(store.Energy + periods, Maximum));
        // Not to now: the part of a period that has passed counts towards the next point.
        store.EnergyReset += TimeSpan::FromTicks(periods * SecondsPerPoint * TimeSpan::TicksPerSecond);
    }

    qint64 SecondsToNextPoint(const auto& store, DateTime now) const
    {
        return std::max<qint64>(0, SecondsPerPoint - (now - store.EnergyReset).WholeSeconds());
    }
};

} // namespace corvana
