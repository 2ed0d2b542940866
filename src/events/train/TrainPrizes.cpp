/*
 * Draws, pictures and pays prizes, with nothing but an ID passed between the steps. Generate turns
 * a random fraction into a tier and the tier into a catalogue row; Look and Grant find that row
 * again and size it with the same UnitsOf, so the card and the payout agree.
 */
#include "events/train/TrainPrizes.h"

#include "base/Log.h"
#include "economy/rewards/ItemGrant.h"
#include "events/prizes/Prize.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "platform/Random.h"
#include "shell/look/UIManager.h"

#include <algorithm>
#include <optional>

namespace corvana::TrainPrizes {

namespace {

/// One item, or else any gear or egg of a class.
struct Tier {
    double Below;
    ItemClass Class;
    std::optional<BacpackItemEnum> Code = std::nullopt;
};

// Must stay sorted by Below, because Generate bisects it, and the last bound must exceed every
// draw. A row's chance is the gap to the row before it: Rare has 0.90 - 0.60, or 30 %.
constexpr Tier Tiers[] = {
    {0.50, ItemClass::Common},
    {0.60, ItemClass::None, BacpackItemEnum::Ruby},
    {0.90, ItemClass::Rare},
    {0.95, ItemClass::Legendary},
    {0.97, ItemClass::Epic},
    {0.98, ItemClass::None, BacpackItemEnum::Ruby10},
    {0.99, ItemClass::None, BacpackItemEnum::Meat10K},
    {1.00, ItemClass::None, BacpackItemEnum::Money15K},
};

// Compares by the enum's order. Grant treats 0 as a class that it can't pay.
int UnitsOf(ItemClass itemClass)
{
    if (itemClass <= ItemClass::Rare)
        return 5;
    return itemClass <= ItemClass::Epic ? 1 : 0;
}

} // namespace

int Generate()
{
    using enum ItemType;
    // Takes the first bound greater than the draw: 0.55 gives Ruby, while exactly 0.60 already
    // gives Rare.
    const Tier& tier = *std::ranges::upper_bound(Tiers, Random::Fraction(), {}, &Tier::Below);
    const BackpackPtr row = tier.Code
                                ? BackpackManager::Instance->FindRow(*tier.Code)
                                : BackpackManager::Instance->RandomRow(tier.Class, {Knife, Sword, Hammer, Shield, Egg});
    return row ? row->ID : FallbackRubyID;
}

ItemLook Look(int id)
{
    const BackpackPtr row = BackpackManager::Instance->FindRow(id);
    if (!row)
        return {.picture = UIManager::rubby, .count = "x1"};
    // A clone, so that the count set for the card stays out of the catalogue row.
    const BackpackPtr prize = row->Clone();
    prize->Fragments = UnitsOf(row->ItemClass);
    ItemLook look = LookOf(*prize);
    look.count.prepend('x');
    return look;
}

void Grant(RewardRows& rows, int id)
{
    if (id == FallbackRubyID) {
        GrantCurrency(rows, RewardTypeEnum::Ruby, 1);
        return;
    }
    const BackpackPtr row = BackpackManager::Instance->FindRow(id);
    if (!row)
        return;
    if (const int units = UnitsOf(row->ItemClass); units > 0)
        BackpackManager::Instance->AddItemToBackBack(&rows, units, row);
    else
        Log::Error(QString("Unknown item class: %1").arg(static_cast<int>(row->ItemClass)));
}

} // namespace corvana::TrainPrizes
