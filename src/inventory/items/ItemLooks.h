#pragma once

#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

namespace corvana {

/// How an owned entry or a catalogue row is drawn, wherever it appears.
ItemLook LookOf(const Backpack& item);
/// The look of the catalogue row with this code: no count, no stars and no marks.
ItemLook LookOf(BacpackItemEnum code);
/// The name of a rarity in the player's language.
QString ClassNameOf(ItemClass itemClass);

} // namespace corvana
