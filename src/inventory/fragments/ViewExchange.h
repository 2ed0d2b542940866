/*
 * Declares the exchange dialog, whose single counter feeds the texts of both sides, so one
 * `changed` signal refreshes them together.
 */
#pragma once

#include "inventory/backpack/ItemDialog.h"
#include "kit/controls/NumberOfElements.h"

namespace corvana {

/// Turns class fragments into fragments of one item, one for one.
class ViewExchange : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::NumberOfElements* numberOfElements READ GetNumberOfElements CONSTANT)
    Q_PROPERTY(QString fromCount READ FromCount NOTIFY changed)
    Q_PROPERTY(QString toCount READ ToCount NOTIFY changed)

public:
    explicit ViewExchange(BackpackPtr stack) : ItemDialog(std::move(stack), "Help.Item.Exchange") {}

    void Init() override;
    Q_INVOKABLE void HandleExchange();

private:
    NumberOfElements* GetNumberOfElements() { return &numberOfElements; }
    // Reads 3/12 when 3 of 12 class fragments are chosen.
    QString FromCount() const { return QString("%1/%2").arg(numberOfElements.Count).arg(countMax); }
    QString ToCount() const { return QString::number(numberOfElements.Count); }

    NumberOfElements numberOfElements;
    // Looked up in Init; null when there is no stack for the item's class.
    BackpackPtr fromItem;
    // The size of that stack when the dialog opened.
    int countMax = 0;
};

} // namespace corvana
