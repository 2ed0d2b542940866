/*
 * Fills GameData.ShopFragment with six random offers, from one for an ad to one for rubies. Each
 * offer starts from a GearLot, which ties an item class to quantities and prices; DrawOffer picks
 * the payment and a random item of the class, and the player's level picks the column. Generate
 * leaves a filled list alone, so new offers need the list emptied first.
 */
#include "economy/gearshop/BuyGearManager.h"

#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"

#include <array>

namespace corvana {

namespace {

constexpr int LevelsPerBucket = 100;
constexpr int BucketCount = 4;
using ByBucket = std::array<int, BucketCount>;

// A table has one column per 100 levels. At level 250 column 2 applies, and a RareLot is 15
// fragments for 4500 money or 50 rubies.
constexpr ByBucket priceEnergySmall{400, 800, 1500, 4000};
constexpr ByBucket priceEnergyMedium{2000, 3000, 4500, 6500};
constexpr ByBucket priceEnergyLarge{5000, 6000, 9000, 8000};
constexpr ByBucket priceEnergyXXXL{50000, 50000, 50000, 70000};
constexpr ByBucket princeRubiesMedium{10, 25, 50, 60};
constexpr ByBucket princeRubiesLarge{150, 200, 250, 350};
constexpr ByBucket princeRubiesXXXL{1500, 1500, 1500, 2500};
constexpr ByBucket fragmentCommonFree{8, 14, 20, 25};
constexpr ByBucket fragmentRareFree{1, 3, 4, 5};
constexpr ByBucket fragmentCommon{10, 20, 50, 70};
constexpr ByBucket fragmentRare{5, 10, 15, 25};
constexpr ByBucket fragmentLegendary{3, 4, 5, 6};
constexpr ByBucket fragmentEpic{1, 1, 1, 1};

/// Fragments of a class, and what they cost in either currency.
struct GearLot {
    ItemClass Class;
    ByBucket Fragments;
    // A price left out is 0 in every column. The free lots rely on it, since a cost of zero is
    // what the shop card takes for an ad offer; a lot without ruby prices must therefore not be
    // drawn for rubies.
    ByBucket Money = {};
    ByBucket Rubies = {};
};

constexpr GearLot FreeCommonLot{ItemClass::Common, fragmentCommonFree};
constexpr GearLot FreeRareLot{ItemClass::Rare, fragmentRareFree};
constexpr GearLot CommonLot{ItemClass::Common, fragmentCommon, priceEnergySmall};
constexpr GearLot SmallCommonLot{ItemClass::Common, fragmentRare, priceEnergySmall};
constexpr GearLot RareLot{ItemClass::Rare, fragmentRare, priceEnergyMedium, princeRubiesMedium};
constexpr GearLot LegendaryLot{ItemClass::Legendary, fragmentLegendary, priceEnergyLarge, princeRubiesLarge};
constexpr GearLot EpicLot{ItemClass::Epic, fragmentEpic, priceEnergyXXXL, princeRubiesXXXL};

const GearLot& DrawLot(const GearLot& usual, const GearLot& lucky)
{
    return RandomUtils::GetRandomNumber() < static_cast<double>(0.3F) ? lucky : usual;
}

/// The kind of payment is drawn from `kinds`, where a repeated one is that much likelier.
BuyGearCart DrawOffer(const GearLot& lot, std::initializer_list<BuyGearEnum> kinds)
{
    const BuyGearEnum kind = kinds.size() == 1 ? *kinds.begin() : RandomUtils::Choice(kinds);
    // This is a copy, so erasing the rows that do not fit leaves the backpack's own list as it is.
    std::vector<BackpackPtr> gear = BackpackManager::Instance->items;
    std::erase_if(gear, [&](const BackpackPtr& row) {
        return row->ItemClass != lot.Class || !row->IsGear() || row->ItemType == ItemType::Pet;
    });
    const int bucket = BuyGearManager::GetLevel(GameData.Level);
    // WatchAd falls to the money prices, which are 0 in the free lots.
    const ByBucket& prices = kind == BuyGearEnum::Rubbies ? lot.Rubies : lot.Money;
    return BuyGearManager::CreateBuyGearCart(gear, kind, prices[bucket], lot.Fragments[bucket]);
}

} // namespace

void BuyGearManager::Generate()
{
    using enum BuyGearEnum;
    if (!GameData.ShopFragment.empty())
        return;
    // The order matters, because a shop card finds its offer by its position in this list.
    GameData.ShopFragment = {
        DrawOffer(DrawLot(FreeCommonLot, FreeRareLot), {WatchAd}),
        DrawOffer(CommonLot, {Money}),
        DrawOffer(DrawLot(SmallCommonLot, RareLot), {Money}),
        DrawOffer(DrawLot(RareLot, LegendaryLot), {Money, Money, Rubbies}),
        DrawOffer(DrawLot(LegendaryLot, EpicLot), {Money, Rubbies}),
        DrawOffer(EpicLot, {Rubbies}),
    };
}

int BuyGearManager::GetLevel(int level)
{
    // Level 99 gives 0 and level 399 gives 3; level 400 gives 4, which is out of range and becomes
    // 0.
    const int bucket = level / LevelsPerBucket;
    return bucket > 0 && bucket < BucketCount ? bucket : 0;
}

BuyGearCart BuyGearManager::CreateBuyGearCart(const std::vector<BackpackPtr>& rows, BuyGearEnum kind, int price,
                                              int count)
{
    // There must be at least one row to choose from, because the chosen one is dereferenced.
    return {.ID = RandomUtils::Choice(rows)->ID, .buyType = kind, .cost = price, .count = count};
}

} // namespace corvana
