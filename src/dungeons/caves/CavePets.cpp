/*
 * Links pets and cave slots in both directions: the slot stores the pet's OID, and the pet's
 * HerosID stores the slot.
 */
#include "dungeons/caves/CavePets.h"

#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"

namespace corvana {

namespace {

// Returns a reference so that Place can write through it; at() throws for a slot outside 0 to 2.
int& PetOIDIn(int slot)
{
    static constexpr std::array fields{&Dungeon::Pet1, &Dungeon::Pet2, &Dungeon::Pet3};
    return GameData.Dungeon.*fields.at(slot);
}

} // namespace

BackpackPtr CavePets::In(int slot)
{
    const int oid = PetOIDIn(slot);
    return oid == 0 ? nullptr : BackpackManager::Instance->FindByOID(oid);
}

void CavePets::Place(int slot, Backpack& pet)
{
    if (const BackpackPtr previous = In(slot))
        previous->HerosID = 0;
    PetOIDIn(slot) = pet.OID;
    pet.HerosID = Backpack::FirstCaveSlot + slot;
}

QVariantList CavePets::Looks()
{
    QVariantList looks;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const BackpackPtr pet = In(slot);
        // An empty slot still adds a blank look, so list positions match slots.
        looks.append(QVariant::fromValue(pet ? LookOf(*pet) : ItemLook()));
    }
    return looks;
}

} // namespace corvana
