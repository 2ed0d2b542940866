/*
 * Turns seconds of absence into cash, fragments and rubies, using the upgrade levels, DPS and
 * bonus time held in GameData. The bonus time adds extra seconds and hours to the plain ones, and
 * CashToPay then takes its share of the full cash.
 */
#include "core/offline/OfflineIncome.h"

#include "core/state/GameData.h"
#include "platform/Clock.h"

#include <algorithm>

namespace corvana {

namespace {

constexpr qint64 SecondsInHour = 3600;
constexpr Decimal PercentPremiumOrAds = 0.60_m;

// A bonus time that has ended counts as 0. `most` must not be negative, because std::clamp needs
// ordered bounds.
qint64 BonusSecondsLeft(qint64 most)
{
    return std::clamp<qint64>((GameData.CurrenTime - Clock::UtcNow()).WholeSeconds(), 0, most);
}

} // namespace

qint64 OfflineIncome::CapSeconds()
{
    return (GameData.OfflineItem + 2) * SecondsInHour;
}

Decimal OfflineIncome::SecondsPerKill(const Decimal& monsterHP)
{
    return std::max<Decimal>(1, monsterHP) / std::max<Decimal>(1, GameData.DPS) *
           Decimal::FromFloat(1 - GameData.DPSAttackSpeed);
}

BigInt OfflineIncome::ForShortAbsence(qint64 seconds)
{
    return (Decimal(seconds) / 60 * 10 * (GameData.ExtraMoneyItem + 1)).ToBig();
}

OfflineIncome OfflineIncome::For(qint64 seconds, const Decimal& monsterHP)
{
    const qint64 bonusSeconds = BonusSecondsLeft(seconds);
    // A Timer of 1 makes this 0, so the bonus seconds then add nothing.
    const int bonusFactor = GameData.Timer - 1;
    const Decimal time = seconds;
    const Decimal secondsPerKill = SecondsPerKill(monsterHP);
    // Both divisions drop part hours separately: 7200 seconds with 5400 bonus seconds at Timer 2
    // give 2 + 1 * 1 = 3.
    const auto hours = static_cast<int>(seconds / SecondsInHour + bonusSeconds / SecondsInHour * bonusFactor);

    // Every division rounds, so the order of these steps is part of the result.
    const Decimal cashPerSecond = (time + time / secondsPerKill * 5) * GameData.ExtraMoneyItem / 10 / time;
    return {
        .cash = cashPerSecond * (seconds + bonusSeconds * bonusFactor),
        .commonFragment = 2 * hours,
        .premiumFragment = hours,
        .rubies = 5 * hours,
    };
}

Decimal OfflineIncome::CashToPay() const
{
    return cash * PercentPremiumOrAds;
}

} // namespace corvana
