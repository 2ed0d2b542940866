/*
 * Works out the player's combat stats and turns them, with the wallet and the level, into what the
 * top bar and the badges show. UpdatePower rebuilds the stats in GameData and then calls UpdateUI,
 * which formats stored values without recalculating them and ends with the level label.
 * CalculateLordPower sums the stats as they stand when it is called, so they have to be up to date
 * by then.
 */
#include "core/game/Game.h"

#include "core/game/Hud.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "shell/look/UIManager.h"

namespace corvana {

namespace {

bool AddsLordPower(const Backpack& item)
{
    // Counts gear with at least one star that has HerosID 0, the value WeeklyUpdate gives to items
    // it releases; hammers are left out.
    return item.IsGear() && item.ItemType != ItemType::Hammer && item.Stars > 0 && item.HerosID == 0;
}

Hud::StatBox ChooseStatBox()
{
    if (GameData.UnlockMeat)
        return Hud::StatBox::Meat;
    return GameData.DPS.IsZero() ? Hud::StatBox::Damage : Hud::StatBox::Dps;
}

int CountFromLevel(int unlockLevel, int count)
{
    // Level counts from 0: an unlock level of 9 is reached when the label shows 10.
    return GameData.Level >= unlockLevel ? count : 0;
}

} // namespace

void Game::UpdatePower()
{
    // Starting from fixed values keeps the result of an earlier call from adding up.
    GameData.Damage = 10;
    GameData.DPS = 0;
    GameData.Defense = 0;
    // The cast keeps the division from dropping fractions: 40 gives 40 / 100 * 0.25 = 0.1.
    GameData.Critical = static_cast<float>(GameData.CriticalHitItem) / 100 * 0.25F;
    HeroesManager::Instance->CalculateAttackPower();
    // Doubling comes after the heroes' calculation and before the display; done earlier it would
    // only double zero.
    GameData.DPS *= 2;
    UpdateUI();
}

void Game::CalculateLordPower()
{
    GameData.LordPower = GameData.Damage + GameData.DPS + GameData.Defense;
    for (const BackpackPtr& item : BackpackManager::Instance->itemsInBackpack) {
        if (AddsLordPower(*item))
            GameData.LordPower += item->Damage + item->DPS + item->Defence;
    }
}

void Game::UpdateUI()
{
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    hud->dolarsText = NumberEncoder::FormatNumber(wallet.Money());
    hud->rubiesText = NumberEncoder::FormatNumber(wallet.Rubies());
    hud->meatText = NumberEncoder::FormatNumber(wallet.Meat());
    hud->dpsText = NumberEncoder::FormatNumber(GameData.DPS);
    hud->damageText = NumberEncoder::FormatNumber(GameData.Damage);
    hud->statBox = ChooseStatBox();
    hud->lordName = GameData.userName;
    hud->lordIcon = UIManager::Instance->GetLords(GameData.LordIconID);
    emit hud->topBarChanged();
    SetLevelUI();
}

void Game::SetLevelUI()
{
    hud->level = GameData.Level + 1;
    hud->levelText = Language::Format("Game.Level", QString::number(hud->level));
    emit hud->levelChanged();
}

void Game::SetShopCounterBox()
{
    shopCounterBox->SetValue(
        CountFromLevel(GameData.UnlockElementIncubator, GameData.incubatorEnds) +
        CountFromLevel(GameData.UnlockElementShop, GameData.freeChestCount + GameData.friendCount) +
        CountFromLevel(GameData.UnlockElementExpedition, GameData.expeditionCount) +
        CountFromLevel(GameData.UnlockElementMarketplace, GameData.marketCount));
}

void Game::CountIncomePools(int money, int rubies, int meat)
{
    // The comparison is strict. With limits 1000, 1 and 500, pools of 1500, 1 and 600 give a badge
    // of 2.
    const bool fullEnough[] = {GameData.CollectDollar > money, GameData.CollectRubies > rubies,
                               GameData.CollectMeat > meat};
    managersCounterBox->SetValue(static_cast<int>(std::ranges::count(fullEnough, true)));
}

} // namespace corvana
