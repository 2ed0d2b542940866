/*
 * Turns grants into wallet or backpack changes and into the reward rows that describe them.
 * GrantCurrency picks the wallet call by type, while GrantItem sorts a code into fragments, eggs
 * or other consumables, in that order. Rows are appended to the caller's list, so several grants
 * can share one.
 */
#include "economy/rewards/ItemGrant.h"

#include "core/wallet/CurrencyManager.h"
#include "inventory/items/BackpackManager.h"

namespace corvana {

namespace {

/// The class of an egg or of class fragments.
ItemClass GetClass(BacpackItemEnum code)
{
    using enum BacpackItemEnum;
    switch (code) {
    case RareFragment:
    case EggRare:
        return ItemClass::Rare;
    case LegendaryFragment:
    case EggLegendary:
        return ItemClass::Legendary;
    case EpicFragment:
    case EggEpic:
        return ItemClass::Epic;
    case MythicalFragment:
    case EggMythical:
        return ItemClass::Mythical;
    // Codes without a case, the common fragment among them, count as Common.
    default:
        return ItemClass::Common;
    }
}

/// Only packs and warp stones have a row.
std::optional<RewardList> CreateItemReward(BacpackItemEnum code, int amount)
{
    if (IsMoneyPack(code))
        return CreatePackReward(RewardTypeEnum::CashPack, code, amount);
    if (IsMeatPack(code))
        return CreatePackReward(RewardTypeEnum::MeatPack, code, amount);
    if (IsRubyPack(code))
        return CreatePackReward(RewardTypeEnum::RubiesPack, code, amount);
    if (IsTimeItem(code))
        return CreatePackReward(RewardTypeEnum::Time, code, amount);
    return std::nullopt;
}

} // namespace

void GrantCurrency(RewardRows& rows, RewardTypeEnum type, const Decimal& amount)
{
    CurrencyManager& wallet = *CurrencyManager::Instance;
    switch (type) {
    case RewardTypeEnum::Money:
        wallet.AddMoney(amount);
        break;
    case RewardTypeEnum::Meat:
        wallet.AddMeat(amount);
        break;
    case RewardTypeEnum::Ruby:
        // The wallet takes whole rubies: an amount of 2.3 credits 2, while the row below still
        // says 2.3.
        wallet.AddRubies(amount.ToLong());
        break;
    case RewardTypeEnum::Point:
        wallet.AddPoints(amount.ToLong());
        break;
    default:
        // Thrown before the row is added, so a type that is no currency changes neither wallet nor
        // rows.
        throw std::invalid_argument("The reward is no currency.");
    }
    rows.push_back({.RewardType = type, .Value = amount});
}

void GrantItem(RewardRows& rows, BacpackItemEnum code, int amount)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    // Relies on the fragment codes lying next to each other in the enum.
    if (code >= BacpackItemEnum::CommonFragment && code <= BacpackItemEnum::MythicalFragment) {
        // The backpack receives the list itself, so no row is pushed here.
        backpack.AddRandomItemToBackBack(&rows, GetClass(code), amount);
    } else if (IsEgg(code)) {
        // Without an egg from the backpack there is no row either.
        if (const BackpackPtr egg = backpack.AddEggToBackBack(amount, GetClass(code)))
            rows.push_back({RewardTypeEnum::Card, egg->ItemClass, egg->ID, amount});
    } else if (backpack.AddConsumable(amount, code)) {
        // Reached only when the backpack accepted the item. One without a row of its own has still
        // been added.
        if (const std::optional<RewardList> row = CreateItemReward(code, amount))
            rows.push_back(*row);
    }
}

RewardList CreatePackReward(RewardTypeEnum type, BacpackItemEnum code, int amount)
{
    const BackpackPtr item = BackpackManager::Instance->FindRow(code);
    // The value is that of one unit times the amount: three packs with a BaseDamage of 500 give
    // 1'500. A code that has no catalogue row gives a default RewardList.
    return item ? RewardList{type, item->ItemClass, item->ID, item->BaseDamage * amount} : RewardList();
}

} // namespace corvana
