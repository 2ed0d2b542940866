/*
 * Pays a prize and builds its card, with event energy handled apart: it goes straight into the
 * event's data, which must exist by then, while other items take the general grant.
 */
#include "events/weaponry/ItemData.h"

#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "economy/rewards/ItemGrant.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"

namespace corvana {

namespace {

// Shared by the reward row and the card, so both show energy alike.
constexpr ItemClass EnergyClass = ItemClass::Rare;

} // namespace

void ItemData::ClaimReward(RewardRows& rows) const
{
    if (id == BacpackItemEnum::WAEnergy) {
        GameData.wAData->Energy += value;
        rows.push_back({RewardTypeEnum::WAEnergy, EnergyClass, 0, value});
    } else {
        GrantItem(rows, id, value);
    }
}

ItemLook ItemData::Look() const
{
    ItemLook look = id == BacpackItemEnum::WAEnergy ? PrizeLook(UIManager::wa_energy, EnergyClass) : LookOf(id);
    look.count = StringExtensions::NumberFormat(value);
    return look;
}

} // namespace corvana
