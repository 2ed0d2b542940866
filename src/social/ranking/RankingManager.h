#pragma once

#include <QString>

namespace corvana {

/// The medals of every leaderboard.
class RankingManager {
public:
    static constexpr char rangeFirst[] = "icons/medal1";
    static constexpr char rangeSecond[] = "icons/medal2";
    static constexpr char rangeThird[] = "icons/medal3";

    /// Empty for a place that has none.
    static QString MedalOf(int place)
    {
        constexpr const char* Medals[] = {rangeFirst, rangeSecond, rangeThird};
        return place >= 1 && place <= 3 ? Medals[place - 1] : "";
    }
};

} // namespace corvana
