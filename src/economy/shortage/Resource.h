#pragma once

#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

#include <vector>

namespace corvana {

/// Something that the backpack holds in stacks of a fixed worth: packs of a currency, or warp stones.
struct Resource {
    /// The name as it stands inside a sentence: in lower case, and in Polish in the genitive.
    const char* NameKey;
    const char* Picture;
    BacpackItemEnum bacpackItemMin;
    BacpackItemEnum bacpackItemMax;

    static const Resource Rubies;
    static const Resource Money;
    static const Resource Meat;
    static const Resource Time;

    /// The phrase of `key`, with this resource's name for its "{value}".
    QString Named(const QString& key) const;
    /// The most valuable first; equals keep their order in the backpack.
    std::vector<BackpackPtr> OwnedStacks() const;

    /// Takes that many units out of the owned stack with this catalogue ID, and gives their worth.
    static Decimal Consume(int id, const Decimal& count);
    static ItemLook LookOf(const Backpack& stack);
    /// The caption of a button that uses up that much.
    static QString UseCaption(const Decimal& worth);
};

} // namespace corvana
