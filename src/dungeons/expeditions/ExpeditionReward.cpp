/*
 * Builds the table of what a journey may bring, previews its rows and grants them.
 * GenerateRewardList must run first: it fixes the amounts from the player's level and the
 * journey's hours, and the preview and GetReward then both work from that same list. The chances
 * of fragments and the number of binoculars are drawn only when the reward is granted.
 */
#include "dungeons/expeditions/ExpeditionReward.h"

#include "base/NumberFormat.h"
#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "economy/rewards/ItemGrant.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"

namespace corvana {

namespace {

using Find = PosibleExpeditionRewardEnum;

constexpr int PointsPerHour = 50;

// This relies on the enum's order: the five fragment kinds must stay next to each other, from
// common to supreme.
bool IsFragmentFind(Find type)
{
    return type >= Find::CommonFragment && type <= Find::SupremeFragment;
}

ItemClass ClassOfFind(Find type)
{
    if (!IsFragmentFind(type))
        return ItemClass::Common;
    // The distance from CommonFragment is taken as the class, so LegendaryFragment (4) minus
    // CommonFragment (2) gives class 2. ItemClass must list its classes in the same order as the
    // fragments.
    return static_cast<ItemClass>(static_cast<int>(type) - static_cast<int>(Find::CommonFragment));
}

int FewestBinoculars(const PosibleExpeditionReward& row)
{
    // A tenth of the most, so a row of 50 gives at least 5 and its preview reads 5-50.
    return row.value.ToInt() / 10;
}

void GrantFind(const PosibleExpeditionReward& row, RewardRows& rewardsList)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    // Money and binoculars are granted whatever their probability says; only a fragment row is
    // rolled against it. A roll that fails adds nothing to the list.
    if (row.type == Find::Money) {
        GrantCurrency(rewardsList, RewardTypeEnum::Money, row.value);
    } else if (row.type == Find::Binoculars) {
        const int count = RandomUtils::GetRandomNumber(FewestBinoculars(row), row.value.ToInt());
        backpack.AddConsumable(count, BacpackItemEnum::Binoculars);
        // GameData keeps its own count of binoculars beside the backpack's, so both are raised by
        // the same amount.
        GameData.binoculars += count;
        rewardsList.push_back(
            {.RewardType = RewardTypeEnum::Binoculars, .RewardClass = ItemClass::Rare, .Value = count});
    } else if (IsFragmentFind(row.type) && RandomUtils::GetRandomNumber() < static_cast<double>(row.probability)) {
        backpack.AddRandomItemToBackBack(&rewardsList, ClassOfFind(row.type), row.value.ToInt());
    }
}

} // namespace

ItemLook PosibleExpeditionReward::Look() const
{
    const ItemClass itemClass = ClassOfFind(type);
    ItemLook look = PrizeLook({}, itemClass);
    if (type == Find::Money) {
        look.picture = UIManager::dollar;
        look.count = NumberFormat::Plain(value);
        look.name = Language::Load("RewardCard.Type.Dollars");
    } else if (type == Find::Binoculars) {
        look.picture = UIManager::binoculars;
        look.count = QString("%1-%2").arg(FewestBinoculars(*this)).arg(value.ToInt());
        look.name = Language::Load("RewardCard.Type.Binoculars");
    } else if (IsFragmentFind(type)) {
        look.picture = UIManager::puzzle;
        look.count = NumberFormat::Plain(probability * 100) + "%";
        look.name = ClassNameOf(itemClass);
    }
    return look;
}

void ExpeditionReward::GenerateRewardList()
{
    const auto& moneyTable = GameData.MoneyPer10Levels;
    // Each band covers five levels: 1 to 5 use entry 0, and level 12 gives 11 / 5 = 2. Levels past
    // the table's end use its last entry.
    const int band = std::clamp((GameData.Level - 1) / 5, 0, static_cast<int>(moneyTable.size()) - 1);
    const int hours = GameData.timeExpedition;
    // The hourly amount is a tenth of the table's: an entry of 1000 and 4 hours give 400. Rows in
    // braces are evaluated in order, so moving one also moves its random draw.
    list = {
        {Find::Money, 1, Decimal(moneyTable[band]) / 10 * hours},
        {Find::CommonFragment, 1, RandomUtils::GetRandomNumber(2, 5) * hours},
        // This draw can only give 1, but it is made all the same, since the chances drawn after it follow from it.
        {Find::CommonFragment, 0.5F, RandomUtils::GetRandomNumber(1, 2) * hours},
        {Find::LegendaryFragment, 0.05F, 1},
        {Find::EpicFragment, 0.01F, 1},
        {Find::SupremeFragment, 0.002F, 1},
        {Find::Binoculars, 1, 50},
    };
}

RewardRows ExpeditionReward::GetReward() const
{
    RewardRows rewardsList;
    for (const PosibleExpeditionReward& row : list)
        GrantFind(row, rewardsList);
    if (!rewardsList.empty()) {
        // A journey of 4 hours is worth 200 points. An empty reward list earns none.
        const int points = GameData.timeExpedition * PointsPerHour;
        GrantCurrency(rewardsList, RewardTypeEnum::Point, points);
    }
    return rewardsList;
}

} // namespace corvana
