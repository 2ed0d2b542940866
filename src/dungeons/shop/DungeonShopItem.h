#pragma once

#include "base/Callback.h"
#include "dungeons/shop/DungeonShop.h"
#include "kit/ItemLook.h"

namespace corvana {

class PanelOpen;

/// A good's card in the dungeon shop.
class DungeonShopItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dungeon shop")
    Q_PROPERTY(corvana::ItemLook look READ Look CONSTANT)
    Q_PROPERTY(QString dungeonCoinValueText READ DungeonCoinValueText CONSTANT)
    Q_PROPERTY(QString itemCountText READ ItemCountText NOTIFY changed)
    Q_PROPERTY(bool soldOut READ IsSoldOut NOTIFY changed)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)

public:
    explicit DungeonShopItem(const DungeonShopItemData& good, QObject* parent = nullptr)
        : QObject(parent), storeItem(good)
    {
    }

    const DungeonShopItemData storeItem;
    /// Gets the buy dialog, which a new week may leave open longer than the card lives.
    Callback<PanelOpen*> onOpened;

    Q_INVOKABLE void OpenItem();

signals:
    void changed();

private:
    ItemLook Look() const;
    QString DungeonCoinValueText() const;
    QString ItemCountText() const;
    bool IsSoldOut() const { return DungeonShop::StockOf(storeItem) <= 0; }
    bool IsUnlocked() const { return DungeonShop::MostUnitsOf(storeItem) > 0; }
};

} // namespace corvana
