/*
 * Pays a prize into the player's possessions and returns the rows that describe it. Prize::Grant
 * handles rubies, cards and eggs itself and leaves all other types to GrantPack, which looks up
 * the matching backpack item.
 */
#include "events/prizes/Prize.h"

#include "economy/rewards/ItemGrant.h"
#include "inventory/items/BackpackManager.h"

#include <algorithm>

namespace corvana {

namespace {

struct PrizePack {
    RewardTypeEnum Type;
    int Amount;
    BacpackItemEnum Code;
};

constexpr PrizePack PrizePacks[] = {
    {RewardTypeEnum::CashPack, 200, BacpackItemEnum::Money200},
    {RewardTypeEnum::CashPack, 500, BacpackItemEnum::Money500},
    {RewardTypeEnum::CashPack, 1000, BacpackItemEnum::Money1K},
    {RewardTypeEnum::CashPack, 5000, BacpackItemEnum::Money5K},
    {RewardTypeEnum::MeatPack, 200, BacpackItemEnum::Meat200},
    {RewardTypeEnum::MeatPack, 500, BacpackItemEnum::Meat500},
    {RewardTypeEnum::MeatPack, 1000, BacpackItemEnum::Meat1K},
    {RewardTypeEnum::RubiesPack, 5, BacpackItemEnum::Ruby5},
    {RewardTypeEnum::RubiesPack, 10, BacpackItemEnum::Ruby10},
    {RewardTypeEnum::RubiesPack, 20, BacpackItemEnum::Ruby20},
    {RewardTypeEnum::Time, 5, BacpackItemEnum::Time5},
    {RewardTypeEnum::Time, 10, BacpackItemEnum::Time10},
    {RewardTypeEnum::Time, 15, BacpackItemEnum::Time15},
    {RewardTypeEnum::Time, 30, BacpackItemEnum::Time30},
};

// Type and amount must both match a row: a CashPack of 500 adds one Money500, while one of 300
// adds nothing and returns no rows. The amount is the size of the pack, not the number of packs.
RewardRows GrantPack(RewardTypeEnum type, int amount)
{
    for (const PrizePack& pack : PrizePacks) {
        if (pack.Type != type || pack.Amount != amount)
            continue;
        // Without an item there is no row, so the display does not show a prize that was not
        // added. Time rows carry the ID 0 instead of the item's own.
        if (const BackpackPtr item = BackpackManager::Instance->AddConsumable(1, pack.Code))
            return {{type, ItemClass::Common, type == RewardTypeEnum::Time ? 0 : item->ID, amount}};
    }
    return {};
}

} // namespace

RewardRows Prize::Grant() const
{
    RewardRows rows;
    switch (Type) {
    case RewardTypeEnum::Ruby:
        GrantCurrency(rows, RewardTypeEnum::Ruby, Amount);
        return rows;
    case RewardTypeEnum::Card:
        BackpackManager::Instance->AddRandomItemToBackBack(&rows, Class, Amount);
        return rows;
    case RewardTypeEnum::Egg:
        // Eggs get a row only if the backpack returns one.
        if (const BackpackPtr egg = BackpackManager::Instance->AddEggToBackBack(Amount, Class))
            rows.push_back({Type, Class, egg->ID, Amount});
        return rows;
    default:
        return GrantPack(Type, Amount);
    }
}

} // namespace corvana
