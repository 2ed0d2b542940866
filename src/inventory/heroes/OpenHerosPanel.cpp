/*
 * Makes one row per hero in roster order, then refreshes them all on a timer and after each
 * purchase.
 */
#include "inventory/heroes/OpenHerosPanel.h"

#include "inventory/heroes/HeroesItem.h"
#include "inventory/heroes/HeroesManager.h"
#include "platform/Clock.h"

namespace corvana {

OpenHerosPanel::OpenHerosPanel()
{
    // Does nothing if the roster already exists.
    HeroesManager::Instance->Init();
    const Hero* previous = nullptr;
    for (Hero& hero : HeroesManager::Instance->heroList) {
        spawnedItems.Append(new HeroesItem(hero, previous))->onBought.Set(this, [this] { UpdateUI(); });
        // Points into heroList, which must not be resized while rows exist.
        previous = &hero;
    }
    // The fight goes on earning money behind the panel.
    Clock::Every(this, 1, [this] { UpdateUI(); });
}

void OpenHerosPanel::UpdateUI()
{
    for (HeroesItem* row : spawnedItems.Rows<HeroesItem>())
        row->UpdatePowerUI();
}

} // namespace corvana
