/*
 * Moves a chosen number of units from the fragment stack of an item's class to the item's own
 * stack.
 */
#include "inventory/fragments/ViewExchange.h"

#include "inventory/items/ClassFragments.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewExchange::Init()
{
    fromItem = ClassFragments::StackOf(item->ItemClass);
    // Without a stack the limit is 0, which HandleExchange refuses, so `fromItem` is not null past
    // that check.
    countMax = fromItem ? fromItem->Fragments.ToInt() : 0;
    numberOfElements.OnUpdateCounters.Set(this, [this] { emit changed(); });
    numberOfElements.Init(1, countMax);
}

void ViewExchange::HandleExchange()
{
    if (countMax == 0) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    item->Fragments += numberOfElements.Count;
    TakeUnits(fromItem, numberOfElements.Count);
    SoundManager::Play(SoundManager::Open);
    Close();
}

} // namespace corvana
