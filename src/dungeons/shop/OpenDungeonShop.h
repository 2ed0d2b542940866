#pragma once

#include "dungeons/shop/DungeonShopItem.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Shows the week's goods, the player's dungeon coins and the time until the stock is renewed.
class OpenDungeonShop : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* cards MEMBER curentShopItemList CONSTANT)
    Q_PROPERTY(QString coinCountText READ CoinCountText NOTIFY changed)
    Q_PROPERTY(QString resetInText READ ResetInText NOTIFY changed)

public:
    OpenDungeonShop();

    void Init() override;
    void RestartWeek();

private:
    void RedrawCards();
    static QString CoinCountText();
    static QString ResetInText();

    RowModel* curentShopItemList = new RowModel(this);
};

} // namespace corvana
