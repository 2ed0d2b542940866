/*
 * Finds the backpack stacks that belong to a resource, takes units out of them and gives their
 * worth. OwnedStacks serves the pickers and the shortage dialog, which choose units without
 * touching the backpack. Consume is the step that really removes them, and its caller must credit
 * the worth it returns.
 */
#include "economy/shortage/Resource.h"

#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "inventory/backpack/OpenBackpackPanel.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"

#include <algorithm>

namespace corvana {

// Both ends of a code range belong to the resource. For the three currencies the first code is
// also the currency's own, which ViewNotEnough relies on when it credits the wallet.
const Resource Resource::Rubies{"CurrentyType.Rubies", UIManager::rubby, BacpackItemEnum::Ruby,
                                BacpackItemEnum::RubyLast};
const Resource Resource::Money{"CurrentyType.Money", UIManager::dollar, BacpackItemEnum::Money,
                               BacpackItemEnum::MoneyLast};
const Resource Resource::Meat{"CurrentyType.Meat", UIManager::meat, BacpackItemEnum::Meat, BacpackItemEnum::MeatLast};
const Resource Resource::Time{"CurrentyType.Time", UIManager::warpStone, BacpackItemEnum::TimeStart,
                              BacpackItemEnum::TimeEnd};

QString Resource::Named(const QString& key) const
{
    return Language::Format(key, Language::Load(NameKey));
}

std::vector<BackpackPtr> Resource::OwnedStacks() const
{
    // The vector is a copy, so filtering and sorting leave the backpack's order alone, but its
    // entries are the backpack's own.
    std::vector<BackpackPtr> stacks = BackpackManager::Instance->itemsInBackpack;
    std::erase_if(stacks, [this](const BackpackPtr& entry) {
        return entry->ItemType != ItemType::Consumable || entry->Image < bacpackItemMin ||
               entry->Image > bacpackItemMax;
    });
    // ViewNotEnough::Logic needs this descending order to fill a gap with large packs first.
    std::ranges::stable_sort(stacks, std::greater(), &Backpack::BaseDamage);
    return stacks;
}

// Never takes more than the stack holds: asking for 5 units of a stack of 3, each worth 100,
// removes the stack and gives 300. An unknown ID gives 0.
Decimal Resource::Consume(int id, const Decimal& count)
{
    const BackpackPtr stack = BackpackManager::Instance->FindStack(id);
    if (!stack)
        return 0;
    const Decimal taken = std::min(count, stack->Fragments);
    stack->Fragments -= taken;
    if (stack->Fragments <= 0)
        BackpackManager::Instance->RemoveItem(stack);
    // An open backpack panel keeps its own view of the stacks and has to be told as well.
    if (OpenBackpackPanel* backpack = OpenBackpackPanel::Instance) {
        if (stack->Fragments <= 0)
            backpack->RemoveItem(stack);
        else
            backpack->UpdateConsumable(stack->OID);
    }
    return (taken * stack->BaseDamage).Truncate();
}

ItemLook Resource::LookOf(const Backpack& stack)
{
    ItemLook look = corvana::LookOf(stack);
    look.isNew = false;
    return look;
}

QString Resource::UseCaption(const Decimal& worth)
{
    return Language::Format("NotEnough.Use", NumberEncoder::FormatNumber(worth));
}

} // namespace corvana
