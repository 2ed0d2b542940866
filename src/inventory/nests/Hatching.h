#pragma once

#include "inventory/items/Backpack.h"
#include "inventory/nests/Nest.h"

#include <optional>

namespace corvana {

/// The rules of the six nests: where they are kept, what lies in them and how long it takes.
class Hatching {
public:
    static constexpr int NestCount = 6;

    /// The saved record of a nest, counted from 0. There is none before the incubator has been opened.
    static std::optional<Nest>& Record(int index);
    /// The catalogue row of the egg; null for an empty nest.
    static BackpackPtr EggIn(const Nest& nest);
    static TimeSpan TimeLeft(const Nest& nest);
    static bool HasHatched(const Nest& nest);
    /// The time that is left, or the word for a hatched egg.
    static QString TimeText(const Nest& nest);

    // Times are minutes. A class that has no egg gives 0.
    static int GetBaseHatchTime(ItemClass itemClass);
    static double CalculateHatchDuration(ItemClass itemClass);
    static int GetRewardPoints(ItemClass itemClass);
    /// What it costs to hatch at once: a ruby for every five full minutes and at least one, while time is left.
    static int RubyPrice(TimeSpan left);
};

} // namespace corvana
