/*
 * Turns the picker's counters into a selection, leaving out rows at zero, and hands it to
 * onSelected before closing.
 */
#include "economy/shortage/ViewSelectResource.h"

#include "economy/shortage/SelectResource.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewSelectResource::HandleUse()
{
    SoundManager::Play(SoundManager::Click);
    std::vector<BackpackPtr> chosen;
    for (const SelectResource* counter : selectResources.Rows<SelectResource>()) {
        if (counter->Count > 0)
            chosen.emplace_back(counter->GetBackpackItem()->Clone())->Fragments = counter->Count;
    }
    // This runs with an empty list too, when no counter is above zero.
    onSelected(chosen);
    Close();
}

} // namespace corvana
