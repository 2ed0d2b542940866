/*
 * Shows the size of a stack and picks its description by what it holds: Binoculars by image, class
 * fragments by class and the rest by item ID.
 */
#include "inventory/consumables/ViewConsumableFragment.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewConsumableFragment::Init()
{
    SoundManager::Play(SoundManager::Open);
    MarkSeen();
}

QString ViewConsumableFragment::CountText() const
{
    return "x" + NumberEncoder::Format(item->Fragments);
}

QString ViewConsumableFragment::Description() const
{
    static constexpr std::array classKeys{"ConsumableFragment.Common", "ConsumableFragment.Rare",
                                          "ConsumableFragment.Legendary", "ConsumableFragment.Epic",
                                          "ConsumableFragment.Supreme"};
    if (item->Image == BacpackItemEnum::Binoculars)
        return Language::Load("Binoculars.Desc");
    if (!IsClassFragment())
        return Language::Load("Item/desc." + QString::number(item->ID));
    // The value of ItemClass is the index, so the keys must keep the enum's order; `at` throws for
    // a class past the fifth instead of reading beyond the array.
    const QString classText = Language::Load(classKeys.at(static_cast<int>(item->ItemClass)));
    return Language::Format("ConsumableFragment.Desc", classText);
}

} // namespace corvana
