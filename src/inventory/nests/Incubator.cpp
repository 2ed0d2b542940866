/*
 * Mirrors the first nests and the unlock state for the main screen. Refresh runs after a load, on
 * a regular tick and after a click, and rebuilds the whole list from the saved records.
 */
#include "inventory/nests/Incubator.h"

#include "core/state/GameData.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/nests/Hatching.h"
#include "inventory/nests/ViewIncubator.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

Incubator::Incubator()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Refresh(); });
    Clock::Every(this, 1, [this] { Refresh(); });
}

void Incubator::HandleClick()
{
    PanelManager::Instance->Open<ViewIncubator>();
    Refresh();
}

void Incubator::Refresh()
{
    QVariantList mirrored;
    for (int index = 0; index < MirroredNests; ++index) {
        // A record that does not exist yet is treated as an empty nest: no picture and not
        // hatched.
        const Nest nest = Hatching::Record(index).value_or(Nest{});
        const BackpackPtr egg = Hatching::EggIn(nest);
        mirrored.append(
            QVariantMap{{"picture", egg ? LookOf(*egg).picture : QString()}, {"hatched", Hatching::HasHatched(nest)}});
    }
    const bool unlocked = GameData.Level >= UnlockLevel;
    // Most ticks change nothing, and returning here spares the interface a needless update.
    if (unlocked == unlocked_ && mirrored == eggs)
        return;
    unlocked_ = unlocked;
    eggs = mirrored;
    emit changed();
}

} // namespace corvana
