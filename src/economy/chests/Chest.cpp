/*
 * Keeps the table of chest kinds and turns a row of it into rewards. Of picks the row, and
 * GrantFree or GrantBought gives the fragments, the pack and the points while collecting the rows
 * that report them. Payment and the count of waiting chests are left to the callers.
 */
#include "economy/chests/Chest.h"

#include "core/numbers/RandomUtils.h"
#include "core/text/Language.h"
#include "economy/rewards/ItemGrant.h"
#include "inventory/items/BackpackManager.h"

#include <algorithm>

namespace corvana {

namespace {

// Of uses the kind's number as the index, so the rows must stay in the order of UIManagerChest,
// from Wooden to Diamond. The four fragment counts line up with RareClasses: Iron's {5, 1, 0, 0}
// is 5 Rare and 1 Epic, on top of the 10 Common ones.
constexpr std::array<Chest, 5> Chests{{
    {"Chest.Wooden", {0, 0, 0, 0}, BacpackItemEnum::Money200, 200, ItemClass::Common, 100, 0},
    {"Chest.Stone", {1, 0, 0, 0}, BacpackItemEnum::Money500, 500, ItemClass::Common, 150, 28},
    {"Chest.Iron", {5, 1, 0, 0}, BacpackItemEnum::Money1K, 1'000, ItemClass::Rare, 300, 29},
    {"Chest.Gold", {10, 5, 1, 0}, BacpackItemEnum::Money5K, 5'000, ItemClass::Legendary, 600, 30, 12},
    {"Chest.Diamond", {20, 10, 5, 1}, BacpackItemEnum::Money25K, 25'000, ItemClass::Legendary, 1'000, 31},
}};

RewardRows GrantFragments(const Chest& chest)
{
    RewardRows rows;
    BackpackManager::Instance->AddRandomItemToBackBack(&rows, ItemClass::Common, Chest::CommonFragments);
    for (std::size_t i = 0; i < Chest::RareClasses.size(); ++i) {
        if (chest.Fragments[i] > 0)
            BackpackManager::Instance->AddRandomItemToBackBack(&rows, Chest::RareClasses[i], chest.Fragments[i]);
    }
    return rows;
}

void GrantPackAndPoints(const Chest& chest, RewardTypeEnum packRow, RewardRows& rows)
{
    // The pack goes into the backpack either way; packRow only decides how it is reported. A
    // CashPack row carries the pack's ID, a Money row carries 0.
    const BackpackPtr pack = BackpackManager::Instance->AddConsumable(1, chest.Pack);
    rows.push_back({packRow, chest.PackClass, packRow == RewardTypeEnum::CashPack ? pack->ID : 0, chest.Money});
    GrantCurrency(rows, RewardTypeEnum::Point, chest.Points);
}

} // namespace

const Chest& Chest::Of(UIManagerChest kind)
{
    return Chests[static_cast<std::size_t>(std::clamp(kind, UIManagerChest::Wooden, UIManagerChest::Diamond))];
}

UIManagerChest Chest::RollNextFree()
{
    static constexpr std::pair<double, UIManagerChest> draws[] = {
        {0.2, UIManagerChest::Stone}, {0.1, UIManagerChest::Iron}, {0.01, UIManagerChest::Diamond}};
    // A later hit replaces an earlier one: when both Iron and Diamond hit, the result is Diamond.
    // With no hit it stays Stone, and Wooden and Gold are never drawn.
    UIManagerChest next = UIManagerChest::Stone;
    for (const auto& [chance, kind] : draws) {
        if (RandomUtils::GetRandomNumber() < chance)
            next = kind;
    }
    return next;
}

QString Chest::Name() const
{
    return Language::Load(NameKey);
}

RewardRows Chest::GrantFree() const
{
    RewardRows rows = GrantFragments(*this);
    GrantPackAndPoints(*this, RewardTypeEnum::CashPack, rows);
    return rows;
}

RewardRows Chest::GrantBought() const
{
    RewardRows rows = GrantFragments(*this);
    if (MythicalChance > 0 && RandomUtils::GetRandomNumber(1, 100) <= MythicalChance)
        BackpackManager::Instance->AddRandomItemToBackBack(&rows, ItemClass::Mythical, 1);
    GrantPackAndPoints(*this, RewardTypeEnum::Money, rows);
    return rows;
}

} // namespace corvana
