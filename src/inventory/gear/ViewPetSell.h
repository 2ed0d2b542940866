#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Sells a pet for meat and for fragments of a random item of its class.
class ViewPetSell : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString meatValue READ MeatText CONSTANT)
    Q_PROPERTY(QString fragmentValue READ FragmentText CONSTANT)

public:
    static constexpr int DefaultMeat = 100;
    static constexpr int DefaultFragment = 2;

    explicit ViewPetSell(BackpackPtr petItem) : ItemDialog(std::move(petItem)) {}

    Callback<> OnSell;

    /// The meat for a pet with `level` stars: each star adds four fifths of what the one before it did.
    static Decimal GetValueFromClass(ItemClass itemClass, int level);
    Q_INVOKABLE void OnSellButton();

private:
    Decimal Meat() const { return GetValueFromClass(item->ItemClass, item->Stars); }
    int Fragments() const { return item->Stars * DefaultFragment; }
    QString MeatText() const;
    QString FragmentText() const { return QString::number(Fragments()); }
    /// Empties the hero's slot or the cave slot that holds the pet.
    void Unequip() const;
};

} // namespace corvana
