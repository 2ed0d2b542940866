/*
 * Reaches the player's spare parts of a class by turning the class into an item code and asking
 * the backpack for it.
 */
#include "inventory/items/ClassFragments.h"

#include "inventory/items/BackpackManager.h"

namespace corvana::ClassFragments {

BacpackItemEnum CodeOf(ItemClass itemClass)
{
    // A class beyond Mythical falls back to the Common code.
    const int offset = itemClass <= ItemClass::Mythical ? static_cast<int>(itemClass) : 0;
    return static_cast<BacpackItemEnum>(static_cast<int>(BacpackItemEnum::CommonFragment) + offset);
}

BackpackPtr StackOf(ItemClass itemClass)
{
    return BackpackManager::Instance->FindOwned(CodeOf(itemClass));
}

Decimal CountOf(ItemClass itemClass)
{
    return BackpackManager::Instance->CountOf(CodeOf(itemClass));
}

} // namespace corvana::ClassFragments
