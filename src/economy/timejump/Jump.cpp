/*
 * Works out the earnings of a time jump in two separate ways: a formula based on a single monster,
 * and a second-by-second fight through the monster table.
 */
#include "economy/timejump/Jump.h"

#include "core/fight/CriticalHit.h"
#include "core/monsters/MonstarsManager.h"
#include "core/offline/OfflineIncome.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"

#include <algorithm>

namespace corvana {

namespace {

void AddReward(Jump::Outcome& outcome, const Monster& monster)
{
    outcome.gold += monster.Coins;
    ++(monster.Type == MonsterType::Boss ? outcome.bossKills : outcome.kills);
}

} // namespace

Decimal Jump::Estimate(const Decimal& monsterHP, const BigInt& monsterCoins) const
{
    const Decimal seconds = time * 60;
    const Decimal secondsPerKill = OfflineIncome::SecondsPerKill(monsterHP);
    // For 60 minutes and 4 seconds a kill, this is 3600 / 4 = 900 kills' worth of coins, plus 360
    // times ExtraMoneyItem.
    return seconds / secondsPerKill * Decimal::FromBig(monsterCoins) + seconds * GameData.ExtraMoneyItem / 10;
}

Jump::Outcome Jump::SimulateOfflineProgression(int position, float criticalChance) const
{
    Outcome outcome;
    for (int seconds = time * 60; seconds > 0 && position < MonstarsManager::RowCount; ++position) {
        const Monster monster = MonstarsManager::GetMonster(position);
        // The critical roll is made once per monster, so each hit on it does the same damage.
        const Decimal damage = RollCritical(CurrencyManager::Instance->DPS(), criticalChance);
        Decimal hitPoints = monster.MonsterHP;
        for (; seconds > 0 && hitPoints > 0; --seconds)
            hitPoints -= damage;
        // A monster still standing when the seconds run out pays nothing and counts as no kill.
        if (hitPoints <= 0)
            AddReward(outcome, monster);
    }
    return outcome;
}

} // namespace corvana
