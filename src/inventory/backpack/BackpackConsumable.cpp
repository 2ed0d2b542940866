#include "inventory/backpack/BackpackConsumable.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "inventory/consumables/ViewConsumable.h"
#include "inventory/consumables/ViewConsumableFragment.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void BackpackConsumable::OpenDialog()
{
    if (ViewConsumable::CanUse(item->Image))
        RefreshOn(PanelManager::Instance->Open<ViewConsumable>(item)->OnClose);
    else
        RefreshOn(PanelManager::Instance->Open<ViewConsumableFragment>(item)->OnClose);
}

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
