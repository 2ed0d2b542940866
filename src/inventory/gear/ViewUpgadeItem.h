/*
 * Holds the state of one upgrade: the price and fragment figures are set by Init() and declared
 * CONSTANT to QML, while the chosen duplicate varies and is announced through changed().
 */
#pragma once

#include "base/BigInt.h"
#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Adds the stars of a duplicate to an item, for class fragments and a price.
class ViewUpgadeItem : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook duplicate READ DuplicateLook NOTIFY changed)
    Q_PROPERTY(QString price READ PriceText CONSTANT)
    Q_PROPERTY(QString priceIcon READ ItemPriceIcon CONSTANT)
    Q_PROPERTY(bool affordable READ IsAffordable NOTIFY changed)
    Q_PROPERTY(QString fragments MEMBER Fragmets CONSTANT)
    Q_PROPERTY(bool isFragments MEMBER isFragments CONSTANT)
    Q_PROPERTY(bool canUpgrade READ CanUpgrade NOTIFY changed)

public:
    explicit ViewUpgadeItem(BackpackPtr entry);

    void Init() override;
    Q_INVOKABLE void SelectItem();
    Q_INVOKABLE void Upgrade();

private:
    ItemLook DuplicateLook() const;
    QString PriceText() const;
    QString ItemPriceIcon() const;
    bool IsAffordable() const;
    // Covers the duplicate and the price; the fragments are exposed apart as isFragments, and
    // Upgrade() checks them itself.
    bool CanUpgrade() const { return selectedItem && IsAffordable(); }

    void OnSelected(BackpackPtr duplicate);
    void Add();

    // Null until the player picks a duplicate, and again once it is used up.
    BackpackPtr selectedItem;
    BigInt cost;
    // Owned and needed, as in "6/4".
    QString Fragmets;
    bool isFragments = false;
};

} // namespace corvana
