#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

namespace corvana {

/// What the heroes have earned while the player was away.
struct OfflineIncome {
    /// A shorter absence is paid without a panel.
    static constexpr qint64 PanelFromSeconds = 300;

    Decimal cash;
    int commonFragment = 0;
    int premiumFragment = 0;
    int rubies = 0;

    /// The longest absence that the offline upgrade pays for.
    static qint64 CapSeconds();
    /// How long the automatic hits alone take.
    static Decimal SecondsPerKill(const Decimal& monsterHP);
    static BigInt ForShortAbsence(qint64 seconds);
    /// `seconds` is at least 1.
    static OfflineIncome For(qint64 seconds, const Decimal& monsterHP);

    Decimal CashToPay() const;
    int FragmentsToPay() const { return 2 * commonFragment; }
};

} // namespace corvana
