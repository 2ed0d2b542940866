#pragma once

#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

#include <QVariant>

#include <functional>

namespace corvana {

/// How an owned entry or a catalogue row is drawn, wherever it appears.
ItemLook LookOf(const Backpack& item);
/// The look of the catalogue row with this code: no count, no stars and no marks.
ItemLook LookOf(BacpackItemEnum code);
/// A picture on the colours of a rarity: something that is yet to be won, or that is no item.
ItemLook PrizeLook(const QString& picture, ItemClass itemClass, const QString& amount = {}, const QString& name = {});
/// The name of a rarity in the player's language.
QString ClassNameOf(ItemClass itemClass);

/// The looks of all these things, as a template's Repeater takes them.
template <class Things, class Look = std::identity>
QVariantList LooksOf(const Things& things, Look look = {})
{
    QVariantList looks;
    for (const auto& thing : things)
        looks.append(QVariant::fromValue<ItemLook>(std::invoke(look, thing)));
    return looks;
}

} // namespace corvana
