/*
 * Turns a good into the texts and picture of its card. Price and look stay fixed, while the stock
 * is read anew on each call.
 */
#include "dungeons/shop/DungeonShopItem.h"

#include "core/text/StringExtensions.h"
#include "dungeons/shop/ViewDungeonShopItem.h"
#include "inventory/items/ItemLooks.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void DungeonShopItem::OpenItem()
{
    // Hands the dialog to the listener, which can then react to its closing.
    onOpened(PanelManager::Instance->Open<ViewDungeonShopItem>(storeItem));
}

ItemLook DungeonShopItem::Look() const
{
    ItemLook look = LookOf(storeItem.id);
    look.count = "x" + StringExtensions::NumberFormat(storeItem.value);
    return look;
}

QString DungeonShopItem::DungeonCoinValueText() const
{
    return StringExtensions::NumberFormat(storeItem.dungeonCoins);
}

QString DungeonShopItem::ItemCountText() const
{
    return StringExtensions::NumberFormat(DungeonShop::StockOf(storeItem));
}

} // namespace corvana
