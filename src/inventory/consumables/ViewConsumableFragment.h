#pragma once

#include "inventory/backpack/ItemDialog.h"

namespace corvana {

/// Says what a consumable is for that is spent elsewhere: class fragments, tickets, dynamite and the like.
class ViewConsumableFragment : public corvana::ItemDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString titlePhrase READ TitlePhrase CONSTANT)
    Q_PROPERTY(QString value READ CountText CONSTANT)

public:
    explicit ViewConsumableFragment(BackpackPtr stack) : ItemDialog(std::move(stack), "Help.ConsumableFragment") {}

    void Init() override;

private:
    bool IsClassFragment() const { return item->consumableType == ConsumableType::Fragment; }
    QString TitlePhrase() const { return IsClassFragment() ? "Fragment.Title" : "Consumable.Title"; }
    QString CountText() const;
    QString Description() const override;
};

} // namespace corvana
