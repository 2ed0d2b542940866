/*
 * Adds income to the pools in GameData on a repeating timer and tells the listening card through
 * onAdd. Money and meat grow by a fixed amount per tick, rubies by the whole days since a stored
 * time.
 */
#include "economy/managers/IncomePools.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "platform/Clock.h"

namespace corvana {

IncomePool::IncomePool()
{
    Clock::Every(this, 60, [this] { Accrue(); });
}

void LogicExtraMoney::Accrue()
{
    if (GameData.ExtraMoneyItem <= 0)
        return;
    GameData.CollectDollar += GameData.ExtraMoneyItem * PerLevel;
    onAdd();
}

void LogicExtraMeat::Accrue()
{
    if (GameData.ExtraMeatItem <= 0)
        return;
    GameData.CollectMeat += GameData.ExtraMeatItem * PerLevel;
    onAdd();
}

void LogicRubbyMadness::Accrue()
{
    if (GameData.RubyMadnessItem <= 0)
        return;
    const int days = (Clock::UtcNow() - GameData.RubyMadnessTime).Days();
    if (days <= 0)
        return;
    // Two full days at level 3 add 2 * 3 * 1 = 6 rubies.
    GameData.CollectRubies += days * GameData.RubyMadnessItem * PerLevel;
    // Moved on by whole days and not to the present, so that after 2.5 days the half day still
    // counts.
    GameData.RubyMadnessTime = GameData.RubyMadnessTime.AddDays(days);
    Game::Instance->managersCounterBox->SetValue(GameData.CollectDollar > 0 ? 2 : 1);
    onAdd();
}

} // namespace corvana
