/*
 * Holds what the dialogs about one owned entry share: the looks and texts they show and the
 * changes they make to the backpack. A change goes to BackpackManager first and then to the
 * backpack panel, if one is open, because the panel computes its tab dots from the manager's list.
 */
#include "inventory/backpack/ItemDialog.h"

#include "base/NumberFormat.h"
#include "core/numbers/NumberEncoder.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ClassFragments.h"
#include "inventory/items/ItemLooks.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ItemDialog::ItemDialog(BackpackPtr entry, const QString& helpKey) : item(std::move(entry))
{
    Q_ASSERT(item);
    HelpKey = helpKey;
    CloseSound = SoundManager::Close;
}

QString ItemDialog::ClassName() const
{
    return ClassNameOf(item->ItemClass);
}

void ItemDialog::MarkSeen()
{
    // Copied first, since the entry's own mark is about to be cleared while the dialog still shows
    // it.
    isNew = item->isNew;
    if (!isNew)
        return;
    BackpackManager::Instance->MarkSeen(*item);
    if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->ShowTabNew();
}

void ItemDialog::AddEntry(const BackpackPtr& entry)
{
    BackpackManager::Instance->itemsInBackpack.push_back(entry);
    if (OpenBackpackPanel* backpack = OpenBackpackPanel::Instance) {
        backpack->AddItem(entry);
        backpack->ShowTabNew();
    }
}

void ItemDialog::RemoveEntry(const BackpackPtr& entry)
{
    BackpackManager::Instance->RemoveItem(entry);
    if (OpenBackpackPanel* backpack = OpenBackpackPanel::Instance) {
        backpack->RemoveItem(entry);
        backpack->ShowTabNew();
    }
}

void ItemDialog::TakeUnits(const BackpackPtr& stack, const Decimal& count)
{
    // A result of 0 means the stack is used up, so the entry goes too; otherwise its cell only
    // needs a redraw.
    if (BackpackManager::Instance->RemoveFragments(stack, count) == 0)
        RemoveEntry(stack);
    else if (OpenBackpackPanel::Instance)
        OpenBackpackPanel::Instance->UpdateConsumable(stack->OID);
}

ItemLook ItemDialog::Look() const
{
    return LookOf(*item);
}

ItemLook ItemDialog::ClassFragmentLook() const
{
    return LookOf(ClassFragments::CodeOf(item->ItemClass));
}

QString ItemDialog::CriticalText() const
{
    // A base of 0.25 at 2 stars gives 0.5, formatted as 50 before the percent sign is added.
    const float critical = item->BaseCritical * static_cast<float>(ShownStars());
    return critical > 0 ? NumberFormat::Plain(critical * 100) + "%" : QString();
}

QString ItemDialog::StatText(const Decimal& base) const
{
    return base > 0 ? NumberEncoder::FormatNumber(base * ShownStars()) : QString();
}

} // namespace corvana
