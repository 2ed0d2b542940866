#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Shows a built weapon, shield or pet, and leads to its upgrade, its disassembly and a pet's sale.
class ViewItem : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool pet READ IsPetItem CONSTANT)
    Q_PROPERTY(bool worn READ IsWorn CONSTANT)
    Q_PROPERTY(bool maxed READ IsMaxed NOTIFY changed)
    Q_PROPERTY(bool updateDot READ LooksUpgradable NOTIFY changed)

public:
    explicit ViewItem(BackpackPtr entry);

    /// The item has been taken apart.
    Callback<> OnActionDestroy;

    void Init() override;
    Q_INVOKABLE void Upgrade();
    Q_INVOKABLE void Disassemble();
    Q_INVOKABLE void Sell();

private:
    bool IsPetItem() const { return item->ItemType == ItemType::Pet; }
    bool IsWorn() const { return item->HerosID > 0; }
    bool IsMaxed() const;
    /// Only a hint: the upgrade itself asks for more.
    bool LooksUpgradable() const;
};

} // namespace corvana
