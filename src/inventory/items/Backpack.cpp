/*
 * Makes numbered backpack entries from catalogue rows and derives the stats that the two scores
 * weigh.
 */
#include "inventory/items/Backpack.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"

#include <algorithm>
#include <stdexcept>

namespace corvana {

BackpackPtr Backpack::New(const BackpackPtr& row, int stars, const Decimal& fragments)
{
    if (!row)
        return nullptr;
    // Every check comes before the ID counter, so a rejected call uses up no OID.
    if (stars == 0 && fragments == 0)
        throw std::logic_error("Stars and fragments cannot both be zero.");
    if (stars >= 1 && fragments > 0)
        throw std::logic_error("Cannot have both stars and fragments greater than zero.");

    BackpackPtr entry = row->Clone();
    entry->Fragments = fragments;
    entry->Stars = stars;
    entry->HerosID = 0;
    entry->OID = ++GameData.BackpackID;
    const BackpackManager* backpack = BackpackManager::Instance;
    // An ID the player has already looked at does not count as new again.
    entry->isNew = backpack && std::ranges::count(backpack->isNotNew, row->ID) == 0;
    if (stars >= 1)
        entry->Calculate();
    return entry;
}

BackpackPtr Backpack::Clone() const
{
    return std::make_shared<Backpack>(*this);
}

void Backpack::Calculate()
{
    // Working from the base stats keeps repeated calls from compounding: base damage 25 at 3 stars
    // gives 75 each time.
    Damage = BaseDamage * Stars;
    DPS = BaseDPS * Stars;
    Defence = BaseDefence * Stars;
    Critical = BaseCritical * static_cast<float>(Stars);
}

// Reads the derived stats, so Calculate must have run. A Longsword with one star scores 0.5 * 17 +
// 0.3 * 20 = 14.5, plus 0.0007 for its critical.
Decimal Backpack::CalculateScore() const
{
    return 0.5_m * DPS + 0.3_m * Damage + 0.1_m * Decimal::FromFloat(Critical) + 0.1_m * Defence;
}

Decimal Backpack::CalculateDamageScore() const
{
    return 0.2_m * DPS + 0.6_m * Damage + 0.1_m * Decimal::FromFloat(Critical) + 0.1_m * Defence;
}

} // namespace corvana
