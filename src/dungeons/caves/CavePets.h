#pragma once

#include "inventory/items/Backpack.h"

#include <QVariantList>

namespace corvana {

/// The three pets that fight in the caves. Slots count from 0.
namespace CavePets {

inline constexpr int SlotCount = 3;

/// Null for an empty slot, and for one whose pet is gone.
BackpackPtr In(int slot);
/// Frees the pet that was there.
void Place(int slot, Backpack& pet);
/// An ItemLook for each slot.
QVariantList Looks();

template <class Stat>
Stat Sum(Stat Backpack::*stat)
{
    Stat sum{};
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (const BackpackPtr pet = In(slot))
            sum += (*pet).*stat;
    }
    return sum;
}

} // namespace CavePets

} // namespace corvana
