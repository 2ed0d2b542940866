#pragma once

#include "base/Decimal.h"
#include "economy/shop/PurchaseDialog.h"
#include "kit/ItemLook.h"
#include "shell/look/UIManagerEnums.h"

namespace corvana {

/// Shows a chest and what it holds, before it is opened.
class ChestDialog : public corvana::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString chestName MEMBER ChestName NOTIFY chestChanged)
    Q_PROPERTY(QString picture MEMBER picture_ NOTIFY chestChanged)
    Q_PROPERTY(QVariantList preview READ Preview NOTIFY chestChanged)

public:
    /// These overwrite the amounts of the Common line and of the money line.
    void SetReward1(const Decimal& amount) { SetAmount(preview_.front(), amount); }
    void SetReward2(const Decimal& amount) { SetAmount(preview_[preview_.size() - 2], amount); }

signals:
    void chestChanged();

protected:
    void ShowChest(UIManagerChest kind, bool bought);

private:
    QVariantList Preview() const;
    void SetAmount(ItemLook& line, const Decimal& amount);

    QString ChestName;
    QString picture_;
    /// The fragments by class, then the money and the points.
    std::vector<ItemLook> preview_;
};

} // namespace corvana
