/*
 * Works out the star limits and upgrade prices of gear and applies new star counts. Pets pay half
 * the price, in meat instead of money.
 */
#include "inventory/gear/GearUpgrade.h"

#include "core/game/Game.h"
#include "core/numbers/MathEx.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/heroes/HeroesManager.h"

namespace corvana::GearUpgrade {

int MaxStars(ItemClass itemClass)
{
    static constexpr std::array maxima{CommonMax, RareMax, LegendaryMax, EpicMax, MyticalMax};
    // The class is the index, so the maxima must follow the enum's order; classes above Mythical
    // share its limit.
    return maxima[static_cast<int>(std::min(itemClass, ItemClass::Mythical))];
}

BigInt NeededCurrenty(int stars)
{
    constexpr int lastPrice = 8;
    // Star counts share prices in pairs: 1 and 2 use index 0, 3 and 4 use index 1, and from 17 on
    // it stays at 8.
    return MathEx::CalculatePriceAfterDiscount(GameData.UpdateGear[std::clamp((stars - 1) / 2, 0, lastPrice)]);
}

int NeededFragments(int star, ItemClass itemClass)
{
    // For Rare, stars 1 to 4 cost the base amount, 5 to 8 twice that and 9 to 12 four times.
    const auto doublingEvery = [star](int stars) { return costFragments << ((star - 1) / stars); };
    switch (itemClass) {
    case ItemClass::Rare:
        return doublingEvery(4);
    case ItemClass::Legendary:
        return doublingEvery(6);
    case ItemClass::Epic:
        return doublingEvery(8);
    case ItemClass::Mythical:
        return costFragments;
    default:
        return costFragments * star;
    }
}

BigInt PriceOf(const Backpack& item)
{
    const BigInt price = NeededCurrenty(item.Stars);
    return item.ItemType == ItemType::Pet ? price / 2 : price;
}

BacpackItemEnum CurrencyOf(const Backpack& item)
{
    return item.ItemType == ItemType::Pet ? BacpackItemEnum::Meat : BacpackItemEnum::Money;
}

BigInt BalanceFor(const Backpack& item)
{
    return CurrencyManager::Instance->Balance(CurrencyOf(item));
}

void SetStars(Backpack& item, int stars)
{
    const int before = std::exchange(item.Stars, std::min(stars, MaxStars(item.ItemClass)));
    item.Calculate();
    // Heroes and power are recomputed only if the capped count differs and a hero holds the item
    // outside the cave.
    if (item.Stars == before || item.HerosID == 0 || item.IsInCave())
        return;
    HeroesManager::Instance->HeroesUpdateAttributes();
    Game::Instance->UpdatePower();
}

} // namespace corvana::GearUpgrade
