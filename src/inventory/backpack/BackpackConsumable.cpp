#include "inventory/backpack/BackpackConsumable.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"

namespace corvana {

void BackpackConsumable::OpenDialog() {}

QString BackpackConsumable::ValueText() const
{
    if (IsTimeItem(item->Image))
        return StringExtensions::ReplaceValue(Language::Load("ViewReward.m"), item->BaseDamage);
    if (IsDynamite(item->Image))
        return item->BaseDamage.ToString() + "%";
    // Loose rubies and class fragments yield nothing: their count says it all.
    const bool onlyCounted = item->Image == BacpackItemEnum::Ruby || item->consumableType == ConsumableType::Fragment;
    return onlyCounted || item->BaseDamage == 0 ? QString() : NumberEncoder::Format(item->BaseDamage);
}

} // namespace corvana
