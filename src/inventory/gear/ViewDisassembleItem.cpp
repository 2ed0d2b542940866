/*
 * Takes an item apart by crediting its class fragments, then telling whoever set onDestroy, and
 * only then removing the entry and closing.
 */
#include "inventory/gear/ViewDisassembleItem.h"

#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ClassFragments.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewDisassembleItem::Disassemble()
{
    SoundManager::Play(SoundManager::Disemble);
    // Fragments() reads the item's stars, so the grant comes before the entry is removed.
    GrantFragments();
    onDestroy();
    RemoveEntry(item);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::DisembleGear, 1);
    SoundManager::Play(SoundManager::Open);
    Close();
}

void ViewDisassembleItem::GrantFragments()
{
    // An existing stack grows in place and just its view is refreshed; without one, a new entry is
    // added and marked as new.
    if (const BackpackPtr stack = ClassFragments::StackOf(item->ItemClass)) {
        stack->Fragments += Fragments();
        if (OpenBackpackPanel::Instance)
            OpenBackpackPanel::Instance->UpdateConsumable(stack->OID);
        return;
    }
    const BackpackPtr row = BackpackManager::Instance->FindRow(ClassFragments::CodeOf(item->ItemClass));
    const BackpackPtr stack = Backpack::New(row, 0, Fragments());
    stack->isNew = true;
    AddEntry(stack);
}

} // namespace corvana
