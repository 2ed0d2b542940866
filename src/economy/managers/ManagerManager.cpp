/*
 * Holds the fixed table from which the upgrade cards are made. Each row pairs a function that
 * builds the right class with the terms handed to it, and an index into the table identifies a
 * card. Adding a row is enough to make Count grow, and with it the loop in OpenManagersPanel.
 */
#include "economy/managers/ManagerManager.h"

#include "core/state/GameData.h"
#include "economy/managers/FightCards.h"
#include "economy/managers/IncomeCards.h"

namespace corvana {

namespace {

// Gives each card class a plain function of the same type, whose address a constexpr table can
// store.
template <class Card>
ManagerItem* MakeCard(const ManagerItem::Terms& terms)
{
    return new Card(terms);
}

// The terms follow in the order of their declaration: picture, phrase, level field, maximum, first
// price, growth. The money card, for instance, starts at 1000 and grows by 30 percent a level.
struct CardRow {
    ManagerItem* (*Make)(const ManagerItem::Terms&);
    ManagerItem::Terms Terms;
};

using State = GameState;
constexpr int Endless = ManagerItem::NoMaximum;
// A level is also the index of its multiplier, so the highest level is the size less one: ten
// entries would end at level 9.
constexpr int LastMultiplier = std::ssize(State::CriticalHitMultiItemArray) - 1;

// The last two numbers are the first price and its growth in percent. A kill pays at most 50 money, so
// cards with many levels grow slowly: no last level costs more than a few days of play.
constexpr CardRow CardTable[] = {
    {MakeCard<AutoClickItem>, {"AutoClickItem", "AutoLevel", nullptr, 1, 500, 0}},
    {MakeCard<ExtraMoneyItem>, {"ExtraMoneyItem", "ExtraMoney", &State::ExtraMoneyItem, Endless, 1'000, 30}},
    {MakeCard<ExtraMeatItem>, {"ExtraMeatItem", "Butcher", &State::ExtraMeatItem, Endless, 2'500, 40}},
    {MakeCard<RubyMadnessItem>, {"RubyMadnessItem", "RubyMadness", &State::RubyMadnessItem, Endless, 5'000, 50}},
    {MakeCard<OfflineItem>, {"OfflineItem", "Offline", &State::OfflineItem, State::OfflineItemMax, 3'000, 7}},
    {MakeCard<AttackSpeed>,
     {"AttackSpeed", "AttackSpeed", &State::AttackSpeedItem, State::AttackSpeedItemMax, 5'000, 17}},
    {MakeCard<CriticalHitItem>,
     {"CriticalHitItem", "CriticalHit", &State::CriticalHitItem, State::CriticalHitItemMax, 2'500, 25}},
    {MakeCard<CriticalHitMultiplier>,
     {"CriticalHitMultiplier", "CriticalHitMultiplier", &State::criticalMultiplier, LastMultiplier, 5'000, 35}},
    {MakeCard<BossTimeItem>, {"BossTimeItem", "BossTime", &State::BossTimeItem, State::BossTimeItemMax, 2'000, 18}},
    {MakeCard<ReduceMonsterHP>,
     {"ReduceMonsterHP", "ReduceMonsterHP", &State::ReduceMonsterHP, State::ReduceHPItemMax, 500, 15}},
    {MakeCard<ReduceCostItem>,
     {"ReduceCostItem", "ReduceCost", &State::ReduceCostItem, State::ReduceCostItemMax, 10'000, 9}},
    {MakeCard<EggHatchingSpeed>,
     {"EggHatchingSpeed", "EggHatchingSpeed", &State::EggHatchingSpeedItem, State::EggHatchingSpeedItemMax, 4'000, 10}},
};

} // namespace

int ManagerManager::Count()
{
    return std::ssize(CardTable);
}

ManagerItem* ManagerManager::Create(int index)
{
    // The index is not checked here, so the caller must keep it from 0 to Count() - 1. The card is
    // made without a parent.
    return CardTable[index].Make(CardTable[index].Terms);
}

QString ManagerManager::GetSprite(int index)
{
    // With twelve rows, both -1 and 12 give an empty name.
    return index >= 0 && index < Count() ? CardTable[index].Terms.Sprite() : QString();
}

} // namespace corvana
