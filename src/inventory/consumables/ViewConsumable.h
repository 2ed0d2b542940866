#pragma once

#include "inventory/backpack/ItemDialog.h"
#include "kit/controls/NumberOfElements.h"

namespace corvana {

/// Turns some packs or warp stones of a stack into the currency or the bonus time that they hold.
class ViewConsumable : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::NumberOfElements* numberOfElements READ GetNumberOfElements CONSTANT)
    Q_PROPERTY(QString value READ YieldText NOTIFY changed)
    Q_PROPERTY(QString valueIcon READ YieldIcon CONSTANT)

public:
    explicit ViewConsumable(BackpackPtr stack) : ItemDialog(std::move(stack), "Help.Consumable") {}

    /// False for the consumables that other features spend.
    static bool CanUse(BacpackItemEnum code);

    void Init() override;
    Q_INVOKABLE void Use();

private:
    NumberOfElements* GetNumberOfElements() { return &numberOfElements; }
    QString Description() const override;
    Decimal Yield() const { return item->BaseDamage * numberOfElements.Count; }
    QString YieldText() const;
    QString YieldIcon() const;
    void Grant() const;

    NumberOfElements numberOfElements;
    int count = 0;
};

} // namespace corvana
