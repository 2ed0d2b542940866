#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

namespace corvana {

/// What the fight would earn in a stretch of idle play. It moves neither the player's level nor the monster.
struct Jump {
    static constexpr int RubiesPerHour = 5;

    struct Outcome {
        BigInt gold;
        int kills = 0;
        int bossKills = 0;
    };

    QString name;
    int cost = 0; ///< In rubies; the jump that costs nothing is paid with an ad.
    int time = 0; ///< Minutes.

    int Hours() const { return time / 60; }
    /// The money, as if the present monster came back for ever. The simulation follows other rules.
    Decimal Estimate(const Decimal& monsterHP, const BigInt& monsterCoins) const;
    /// Fights down the monster table from that position, with one hit a second.
    Outcome SimulateOfflineProgression(int position, float criticalChance) const;
};

} // namespace corvana
