/*
 * Both the count on the dialog and the amount granted come from Fragments(), so the two cannot
 * drift apart.
 */
#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Takes a built item apart for class fragments.
class ViewDisassembleItem : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString countText READ CountText CONSTANT)

public:
    static constexpr int FragmentsPerStar = 8;

    explicit ViewDisassembleItem(BackpackPtr entry) : ItemDialog(std::move(entry), "Help.Gear.Disassemble") {}

    // Runs after the fragments are granted but before the entry is removed.
    Callback<> onDestroy;

    Q_INVOKABLE void Disassemble();

private:
    // An item with 3 stars gives 3 * 8 = 24.
    int Fragments() const { return item->Stars * FragmentsPerStar; }
    QString CountText() const { return QString::number(Fragments()); }
    void GrantFragments();
};

} // namespace corvana
