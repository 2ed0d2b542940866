#pragma once

#include "inventory/heroes/HeroStats.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

struct Hero;

/// One hero with a weapon, a shield and a pet. Every change takes effect at once.
class ViewHero : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString name READ HeroName CONSTANT)
    Q_PROPERTY(QString description READ HeroDescription CONSTANT)
    Q_PROPERTY(QString level READ Count CONSTANT)
    Q_PROPERTY(QString portrait READ HeroIcon CONSTANT)
    Q_PROPERTY(corvana::HeroStats stats READ Stats NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook weapon READ WeaponIcon NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook shield READ ShieldIcon NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook pet READ PetIcon NOTIFY changed)

public:
    explicit ViewHero(Hero& hero);

    /// The hero's stats have been recomputed.
    Callback<> onUpdate;

    Q_INVOKABLE void SelectWeapon() { Select(ItemType::Sword, &ViewHero::SelectedWeapon); }
    Q_INVOKABLE void SelectShield() { Select(ItemType::Shield, &ViewHero::SelectedShield); }
    Q_INVOKABLE void SelectPet() { Select(ItemType::Pet, &ViewHero::SelectedPet); }
    /// Fills each slot with the best item that nobody else wears.
    Q_INVOKABLE void AutomaticSelection();

    // Null takes the slot's item off.
    void SelectedWeapon(const BackpackPtr& entry) { Equip(ItemType::Sword, entry); }
    void SelectedShield(const BackpackPtr& entry) { Equip(ItemType::Shield, entry); }
    void SelectedPet(const BackpackPtr& entry) { Equip(ItemType::Pet, entry); }
    void ResetItemID(ItemType kind);

private:
    using Answer = void (ViewHero::*)(const BackpackPtr&);

    // A slot is named by the kind of item that it takes; Sword stands for every weapon.
    int* SlotID(ItemType kind) const;
    BackpackPtr Worn(ItemType slot) const;
    BackpackPtr BestFor(ItemType slot) const;
    void Select(ItemType slot, Answer answer);
    void Equip(ItemType slot, const BackpackPtr& entry);
    void UpdateAttributes();

    QString HeroName() const;
    QString HeroDescription() const;
    QString Count() const;
    QString HeroIcon() const;
    HeroStats Stats() const;
    ItemLook SlotLook(ItemType slot) const;
    ItemLook WeaponIcon() const { return SlotLook(ItemType::Sword); }
    ItemLook ShieldIcon() const { return SlotLook(ItemType::Shield); }
    ItemLook PetIcon() const { return SlotLook(ItemType::Pet); }

    Hero& item;
};

} // namespace corvana
