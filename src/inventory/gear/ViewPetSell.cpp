/*
 * Pays out a pet's value in meat and fragments, shows the rewards, then clears each reference to
 * the pet before its entry is removed.
 */
#include "inventory/gear/ViewPetSell.h"

#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"

#include <cmath>

namespace corvana {

Decimal ViewPetSell::GetValueFromClass(ItemClass itemClass, int level)
{
    static constexpr std::array multipliers{1, 5, 10, 25, 100};
    // The class value is used as an index, so the table must follow the enum's order; classes
    // beyond Mythical count as 1.
    const int multiplier = itemClass <= ItemClass::Mythical ? multipliers[static_cast<int>(itemClass)] : 1;
    // In decimals from here on: doubles would pay one meat too little for a round amount.
    const Decimal power = Decimal::FromDouble(std::pow(0.8, level));
    return Decimal(DefaultMeat * multiplier) * (1 - power) / 0.2_m;
}

void ViewPetSell::OnSellButton()
{
    RewardRows rows;
    GrantCurrency(rows, RewardTypeEnum::Meat, Meat());
    BackpackManager::Instance->AddRandomItemToBackBack(&rows, item->ItemClass, Fragments());
    RewardListManager::Instance->ShowRewards(rows);

    // Slots are emptied first, so that none keeps the OID of a removed entry.
    Unequip();
    RemoveEntry(item);
    if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->UpdateEggs();
    OnSell();
    Close();
}

QString ViewPetSell::MeatText() const
{
    return NumberEncoder::FormatNumber(Meat());
}

void ViewPetSell::Unequip() const
{
    const auto vacate = [this](int& slot) {
        if (slot == item->OID)
            slot = 0;
    };
    for (Hero& hero : HeroesManager::Instance->heroList)
        vacate(hero.PetID);
    vacate(GameData.Dungeon.Pet1);
    vacate(GameData.Dungeon.Pet2);
    vacate(GameData.Dungeon.Pet3);
    // Heroes are recomputed before the power, which builds on their stats.
    HeroesManager::Instance->HeroesUpdateAttributes();
    Game::Instance->UpdatePower();
}

} // namespace corvana
