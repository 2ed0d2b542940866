/*
 * Builds the right kind of cell for a backpack entry and holds what the kinds share: the look, the
 * tap and the refresh after a dialog. A subclass supplies OpenDialog and passes the dialog's
 * closing event to RefreshOn.
 */
#include "inventory/backpack/BackpackVirtual.h"

#include "inventory/backpack/BackpackConsumable.h"
#include "inventory/backpack/BackpackItem.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

BackpackVirtual* BackpackVirtual::Create(BackpackPtr entry)
{
    BackpackVirtual* cell = nullptr;
    if (entry->ItemType == ItemType::Consumable)
        cell = new BackpackConsumable;
    else
        cell = new BackpackItem;
    cell->Init(std::move(entry));
    // The cell has no parent yet, so the caller must take charge of its lifetime.
    return cell;
}

void BackpackVirtual::Init(BackpackPtr entry)
{
    // The entry must not be null, since UpdateGUI dereferences it at once.
    item = std::move(entry);
    UpdateGUI();
}

void BackpackVirtual::UpdateGUI()
{
    // Calculated first, so that the look is built from current values.
    item->Calculate();
    look = LookOf(*item);
    emit changed();
}

void BackpackVirtual::Open()
{
    // In this mode a tap only reports the choice, with no sound or dialog.
    if (OnlySelect) {
        onSelected();
        return;
    }
    SoundManager::Play(SoundManager::Click);
    OpenDialog();
}

void BackpackVirtual::RefreshOn(Callback<>& closed)
{
    closed.Add(this, [this] { UpdateGUI(); });
    // The service owns the recount, because the cell of a used-up entry is gone by then.
    closed.Add(BackpackManager::Instance, [] { BackpackManager::Instance->CheckNew(); });
}

} // namespace corvana
