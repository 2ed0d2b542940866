/*
 * Draws the cards whose upgrades fill a pool, and empties that pool into the wallet. A pool
 * reports growth through onAdd, which redraws the card; CollectButton pays out and redraws the
 * collectable amount. The subclasses supply the pool's text, picture and payout, while the pools
 * themselves live in GameData.
 */
#include "economy/managers/IncomeCards.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/managers/IncomePools.h"
#include "platform/Clock.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

IncomeCard::IncomeCard(const Terms& terms, IncomePool& pool, int perLevel, const char* rateKey)
    : ManagerItem(terms), perLevel_(perLevel), rateKey_(rateKey)
{
    // The redraw is only registered here. Calling it from this constructor would reach PoolText
    // while it is still pure virtual.
    pool.onAdd.Set(this, [this] { UpdatePriceUI(); });
}

void IncomeCard::UpdatePriceUI()
{
    ShowPool();
    ManagerItem::UpdatePriceUI();
}

void IncomeCard::CollectButton(QPointF from)
{
    // An empty text means an empty pool, so a press then pays nothing, plays no sound and leaves
    // the counter alone.
    if (PoolText().isEmpty())
        return;
    // PayOut zeroes the pool, so it must come before ShowPool, or the card would go on offering
    // the amount just paid.
    PayOut(from);
    ShowPool();
    Game::Instance->managersCounterBox->Decrese();
    SoundManager::Play(SoundManager::CollectPoints);
}

QString IncomeCard::Effect(int level) const
{
    // For money at 10 per level, level 3 reads as 30.
    const QString rate = level == 0 ? "???" : QString::number(level * perLevel_);
    return Language::Format(rateKey_, rate);
}

void IncomeCard::ShowPool()
{
    const QString pool = PoolText();
    ColectValue = pool.isEmpty() ? pool : "+" + pool;
    emit poolChanged();
}

ExtraMoneyItem::ExtraMoneyItem(const Terms& terms)
    : IncomeCard(terms, *LogicExtraMoney::Instance, LogicExtraMoney::PerLevel, "Managers.minutes")
{
}

QString ExtraMoneyItem::PoolText() const
{
    return GameData.CollectDollar > 0 ? GameData.CollectDollar.ToString() : QString();
}

void ExtraMoneyItem::PayOut(QPointF from)
{
    // The exchange reads the pool and zeroes it in one step, so the same amount cannot be paid
    // twice.
    CurrencyManager::Instance->AddDollars(std::exchange(GameData.CollectDollar, 0));
    ResourceSpawner::Instance->SpawnCoin(from, FlyingIcons);
}

ExtraMeatItem::ExtraMeatItem(const Terms& terms)
    : IncomeCard(terms, *LogicExtraMeat::Instance, LogicExtraMeat::PerLevel, "Managers.minutes")
{
}

QString ExtraMeatItem::PoolText() const
{
    return GameData.CollectMeat > 0 ? GameData.CollectMeat.ToString() : QString();
}

void ExtraMeatItem::PayOut(QPointF from)
{
    CurrencyManager::Instance->AddMeat(std::exchange(GameData.CollectMeat, 0));
    ResourceSpawner::Instance->SpawnMeat(from, FlyingIcons);
}

RubyMadnessItem::RubyMadnessItem(const Terms& terms)
    : IncomeCard(terms, *LogicRubbyMadness::Instance, LogicRubbyMadness::PerLevel, "Managers.Day")
{
}

QString RubyMadnessItem::PoolText() const
{
    return GameData.CollectRubies > 0 ? QString::number(GameData.CollectRubies) : QString();
}

void RubyMadnessItem::PayOut(QPointF from)
{
    const int rubies = std::exchange(GameData.CollectRubies, 0);
    // Only the icons are capped: 3 rubies send 3 icons and 40 send 5, but the wallet receives the
    // full number.
    ResourceSpawner::Instance->SpawnRubies(from, std::min(rubies, FlyingIcons));
    CurrencyManager::Instance->AddRubies(rubies);
}

void RubyMadnessItem::AfterPurchase()
{
    // Set by the first purchase only. Later levels keep the running day, which would otherwise
    // start again with each purchase.
    if (GameData.RubyMadnessTime.IsUnset())
        GameData.RubyMadnessTime = Clock::UtcNow();
}

} // namespace corvana
