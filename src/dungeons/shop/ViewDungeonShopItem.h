/*
 * The quantity control and the good together decide the cost and whether buying is possible, so
 * both are announced again whenever the count changes.
 */
#pragma once

#include "dungeons/shop/DungeonShopItem.h"
#include "kit/controls/NumberOfElements.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Buys a chosen quantity of one good of the dungeon shop.
class ViewDungeonShopItem : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::DungeonShopItem* item MEMBER item_ CONSTANT)
    Q_PROPERTY(corvana::NumberOfElements* numberOfElements MEMBER numberOfElements CONSTANT)
    Q_PROPERTY(QString cost READ Cost NOTIFY changed)
    Q_PROPERTY(bool canBuy READ CanBuy NOTIFY changed)

public:
    explicit ViewDungeonShopItem(const DungeonShopItemData& good);

    void Init() override;
    Q_INVOKABLE void ButtonBuy();

private:
    QString Cost() const;
    bool CanBuy() const;

    // A separate item owned by the dialog, so it stays valid when the shop replaces its cards.
    DungeonShopItem* item_;
    NumberOfElements* numberOfElements = new NumberOfElements(this);
};

} // namespace corvana
