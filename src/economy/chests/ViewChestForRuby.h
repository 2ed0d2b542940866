#pragma once

#include "economy/chests/ChestDialog.h"

namespace corvana {

/// Sells a chest for rubies, and opens it at once.
class ViewChestForRuby : public corvana::ChestDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString rubiesText READ RubiesText CONSTANT)

public:
    ViewChestForRuby(UIManagerChest kind, int price);

    const UIManagerChest chestType;
    const int Rubby;

    Q_INVOKABLE void Buy();

private:
    QString RubiesText() const;
    void GetReward();
};

} // namespace corvana
