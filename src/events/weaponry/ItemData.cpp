#include "events/weaponry/ItemData.h"

#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/ColorClass.h"
#include "shell/look/UIManager.h"

namespace corvana {

namespace {

constexpr ItemClass EnergyClass = ItemClass::Rare;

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
    default:
        return ItemClass::Common;
    }
}

std::optional<RewardTypeEnum> PackRowType(BacpackItemEnum code)
{
    if (IsMoneyPack(code))
        return RewardTypeEnum::CashPack;
    if (IsMeatPack(code))
        return RewardTypeEnum::MeatPack;
    if (IsRubyPack(code))
        return RewardTypeEnum::RubiesPack;
    if (IsTimeItem(code))
        return RewardTypeEnum::Time;
    return std::nullopt;
}

} // namespace

void ItemData::ClaimReward(RewardRows& rows) const
{
    BackpackManager& backpack = *BackpackManager::Instance;
    if (id == BacpackItemEnum::WAEnergy) {
        GameData.wAData->Energy += value;
        rows.push_back({RewardTypeEnum::WAEnergy, EnergyClass, 0, value});
    } else if (id >= BacpackItemEnum::CommonFragment && id <= BacpackItemEnum::MythicalFragment) {
        backpack.AddRandomItemToBackBack(&rows, GetClass(id), value);
    } else if (IsEgg(id)) {
        if (const BackpackPtr egg = backpack.AddEggToBackBack(value, GetClass(id)))
            rows.push_back({RewardTypeEnum::Card, egg->ItemClass, egg->ID, value});
    } else if (const BackpackPtr item = backpack.AddConsumable(value, id)) {
        if (const std::optional<RewardTypeEnum> type = PackRowType(id))
            rows.push_back({*type, item->ItemClass, item->ID, item->BaseDamage * value});
    }
}

ItemLook ItemData::Look() const
{
    ItemLook look;
    if (id == BacpackItemEnum::WAEnergy)
        look = {UIManager::wa_energy, ColorClass::GetClassColor(EnergyClass), ColorClass::GetClassFColor(EnergyClass)};
    else
        look = LookOf(id);
    look.count = StringExtensions::NumberFormat(value);
    return look;
}

} // namespace corvana
