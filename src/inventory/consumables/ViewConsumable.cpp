/*
 * Lets the player set how many units of a stack to use, previews what they yield and pays it out.
 * Preview and payout both go through Yield(), so they follow the same counter. Use pays first,
 * then takes the units from the stack and closes the dialog.
 */
#include "inventory/consumables/ViewConsumable.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/bonustime/GUITimer.h"
#include "events/achievements/AchievementManager.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/look/UIManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

constexpr int FlyingIcons = 5;

struct PackContent {
    const char* Picture;
    const char* DescriptionKey;
};

// Money takes the default branch, as does any kind without a case of its own.
PackContent ContentOf(ConsumableType type)
{
    switch (type) {
    case ConsumableType::Ruby:
        return {UIManager::rubby, "RewardCard.Rubies"};
    case ConsumableType::TimeStone:
        return {UIManager::time, "RewardCard.Time"};
    case ConsumableType::Meat:
        return {UIManager::meat, "RewardCard.Meat"};
    default:
        return {UIManager::dollar, "RewardCard.Dollars"};
    }
}

// The minutes also count as achievement progress: 30 minutes add 30 to SpeedGame.
void LengthenBonusTime(std::int64_t minutes)
{
    GUITimer::Extend(minutes);
    AchievementManager::Instance->AddAchievement(AchievementEnum::SpeedGame, minutes);
}

} // namespace

// Depends on the order of the enum: the class fragments must stay one unbroken run, and codes from
// Binoculars onwards are refused.
bool ViewConsumable::CanUse(BacpackItemEnum code)
{
    using enum BacpackItemEnum;
    const bool classFragments = code >= CommonFragment && code <= SupremeUniFragment;
    return !classFragments && code != Ruby && code < Binoculars;
}

void ViewConsumable::Init()
{
    SoundManager::Play(SoundManager::Open);
    count = item->Fragments.ToInt();
    // Set before the counter is initialised, so that a change raised by Init already refreshes the
    // yield.
    numberOfElements.OnUpdateCounters.Set(this, [this] { emit changed(); });
    numberOfElements.Init(1, count);
    MarkSeen();
}

void ViewConsumable::Use()
{
    // An empty stack pays nothing, and the dialog stays open.
    if (count == 0) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    Grant();
    TakeUnits(item, numberOfElements.Count);
    Close();
}

QString ViewConsumable::Description() const
{
    return Language::Load(ContentOf(item->consumableType).DescriptionKey);
}

QString ViewConsumable::YieldText() const
{
    if (item->consumableType == ConsumableType::TimeStone)
        return Language::Format("ViewReward.m", Yield());
    return NumberEncoder::Format(Yield());
}

QString ViewConsumable::YieldIcon() const
{
    return ContentOf(item->consumableType).Picture;
}

// `BaseDamage` serves as the worth of one unit here: a value of 50 with 3 units chosen adds 150.
// Rubies and minutes are converted to whole numbers, while money and meat are passed on as
// Decimal.
void ViewConsumable::Grant() const
{
    CurrencyManager& wallet = *CurrencyManager::Instance;
    ResourceSpawner& spawner = *ResourceSpawner::Instance;
    // The icons start from the Use button, so its position is read while the dialog is still open.
    const QPointF button = PointOf("use");
    switch (item->consumableType) {
    case ConsumableType::Ruby:
        wallet.AddRubies(Yield().ToLong());
        spawner.SpawnRubies(button, FlyingIcons);
        break;
    case ConsumableType::Money:
        wallet.AddMoney(Yield());
        spawner.SpawnCoin(button, FlyingIcons);
        break;
    case ConsumableType::Meat:
        wallet.AddMeat(Yield());
        Game::Instance->UpdateUI();
        spawner.SpawnMeat(button, FlyingIcons);
        break;
    case ConsumableType::TimeStone:
        LengthenBonusTime(Yield().ToLong());
        break;
    default:
        break;
    }
}

} // namespace corvana
