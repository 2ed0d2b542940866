/*
 * Lets the player change what one hero wears. A slot is an OID in the hero, and the worn entry
 * carries the hero's ID in return; Equip() keeps the two in step. Picked and automatic choices
 * both go through it, and each ends in UpdateAttributes(), which recomputes the stats and tells
 * the listeners.
 */
#include "inventory/heroes/ViewHero.h"

#include "core/text/Language.h"
#include "inventory/backpack/SelectBackpackItem.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

constexpr ItemType HeroSlots[] = {ItemType::Sword, ItemType::Shield, ItemType::Pet};

// Leaves the total untouched when gear adds nothing, so no "(+0)" appears.
void AppendGearShare(QString& total, bool hasShare, const QString& share)
{
    if (hasShare)
        total += "<color=#00ff00> (+" + share + ")</color>";
}

} // namespace

ViewHero::ViewHero(Hero& hero) : item(hero)
{
    // An entry may have been sold or taken apart since the last visit, leaving its OID behind;
    // such slots are emptied before the stats are computed.
    for (const ItemType slot : HeroSlots) {
        if (!Worn(slot))
            ResetItemID(slot);
    }
    UpdateAttributes();
}

// The three weapon kinds share one slot, so comparing the returned pointers tells whether two
// kinds compete for the same place. Kinds that can't be worn give null.
int* ViewHero::SlotID(ItemType kind) const
{
    switch (kind) {
    case ItemType::Knife:
    case ItemType::Sword:
    case ItemType::Hammer:
        return &item.WeaponID;
    case ItemType::Shield:
        return &item.ShieldID;
    case ItemType::Pet:
        return &item.PetID;
    default:
        return nullptr;
    }
}

void ViewHero::ResetItemID(ItemType kind)
{
    if (int* id = SlotID(kind))
        *id = 0;
}

BackpackPtr ViewHero::Worn(ItemType slot) const
{
    // The slot must be a wearable kind, as the pointer is used unchecked.
    const int* id = SlotID(slot);
    const BackpackPtr entry = *id == 0 ? nullptr : BackpackManager::Instance->FindByOID(*id);
    // An entry of the wrong kind counts as absent: a shield's OID in WeaponID reads as an empty
    // slot.
    return entry && SlotID(entry->ItemType) == id ? entry : nullptr;
}

void ViewHero::Select(ItemType slot, Answer answer)
{
    SoundManager::Play(SoundManager::Click);
    auto* picker = PanelManager::Instance->Open<SelectBackpackItem>();
    picker->Init(slot);
    picker->EnableRemove(Worn(slot) != nullptr);
    // Binds this view to the slot's handler, leaving the chosen entry as the one open argument.
    picker->onSelected.Set(this, std::bind_front(answer, this));
}

void ViewHero::Equip(ItemType slot, const BackpackPtr& entry)
{
    // The old entry is released before the new one is claimed. When both are the same entry, the
    // reverse order would leave a worn item marked as free.
    if (const BackpackPtr previous = Worn(slot))
        previous->HerosID = 0;
    *SlotID(slot) = entry ? entry->OID : 0;
    if (entry)
        entry->HerosID = item.ID;
    UpdateAttributes();
}

void ViewHero::AutomaticSelection()
{
    SoundManager::Play(SoundManager::Click);
    // A slot with no candidate gets null and ends up empty.
    for (const ItemType slot : HeroSlots)
        Equip(slot, BestFor(slot));
}

BackpackPtr ViewHero::BestFor(ItemType slot) const
{
    const BackpackPtr worn = Worn(slot);
    BackpackPtr best;
    for (const BackpackPtr& entry : BackpackManager::Instance->itemsInBackpack) {
        // The hero's own item competes too, so a better one is not swapped for a weaker free one.
        // Entries without stars are passed over.
        const bool available = (entry->HerosID == 0 || entry == worn) && entry->Stars > 0;
        if (!available || SlotID(entry->ItemType) != SlotID(slot))
            continue;
        // On equal scores the entry that comes first in the backpack stays.
        if (!best || entry->CalculateScore() > best->CalculateScore())
            best = entry;
    }
    return best;
}

void ViewHero::UpdateAttributes()
{
    HeroesManager::UpdateHeroAttributes(item);
    // Listeners run after the recomputation, because the hero's row passes the new stats on to the
    // player's power.
    onUpdate();
    emit changed();
}

QString ViewHero::HeroName() const
{
    return Language::Load(item.Name);
}

QString ViewHero::HeroDescription() const
{
    return Language::Load(item.Description);
}

QString ViewHero::Count() const
{
    return Language::Format("Game.Level", item.Count);
}

QString ViewHero::HeroIcon() const
{
    return HeroesManager::Instance->GetSprite(item.ID - 1);
}

HeroStats ViewHero::Stats() const
{
    // A scratch entry that only adds up the gear and never enters the backpack.
    Backpack gear;
    for (const ItemType slot : HeroSlots) {
        if (const BackpackPtr worn = Worn(slot)) {
            gear.Damage += worn->Damage;
            gear.DPS += worn->DPS;
            gear.Critical += worn->Critical;
            gear.Defence += worn->Defence;
        }
    }
    const HeroStats share = HeroStats::Of(gear.Damage, gear.DPS, gear.Critical, gear.Defence);
    // These totals already include the gear, so the green share is a part of them, not an extra:
    // 150 from levels and 40 from gear read as 190 (+40).
    HeroStats stats = HeroStats::Of(item.Damage, item.DPS, item.Critical, item.Defence);
    AppendGearShare(stats.Damage, gear.Damage > 0, share.Damage);
    AppendGearShare(stats.DPS, gear.DPS > 0, share.DPS);
    AppendGearShare(stats.Critical, gear.Critical > 0, share.Critical);
    AppendGearShare(stats.Defense, gear.Defence > 0, share.Defense);
    return stats;
}

ItemLook ViewHero::SlotLook(ItemType slot) const
{
    const BackpackPtr worn = Worn(slot);
    if (!worn)
        return {};
    ItemLook look = LookOf(*worn);
    // Who wears the item is plain in the hero's own view, so the wearer and the new mark are
    // dropped from this copy of the look.
    look.wearer.clear();
    look.isNew = false;
    return look;
}

} // namespace corvana
