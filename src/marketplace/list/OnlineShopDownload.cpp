/*
 * Fetches other players' offers page by page and turns them into rows. PageRequest describes the
 * next page from the offset and the chosen filter and order, and TakeReply reads the answer and
 * queues one row-building function per offer. The rows are made later, when the queue is worked
 * off, and leave through RemoveRow once bought or folded away. The message box shares its state
 * with both ends: it reports errors and an empty list.
 */
#include "marketplace/list/OnlineShopDownload.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "marketplace/offers/MarketplaceBuyItem.h"
#include "marketplace/trade/TradeDesk.h"
#include "persistence/requests/GameServer.h"

namespace corvana {

namespace {

/// The list's empty last entry has no name, and travels as its number.
QString SortKeyName(MarketplaceSortType key)
{
    static const QStringList names{"type", "itemClass", "id", "userName", "itemValue", "priceValue", "dateTime"};
    // Names stand in the order of MarketplaceSortType, because the enum value is the index. Index
    // 6 gives "dateTime"; index 7, the empty entry, is past the end and gives "7".
    const int index = static_cast<int>(key);
    return names.value(index, QString::number(index));
}

} // namespace

OnlineShopDownload::OnlineShopDownload()
    : rarityDropdown(DropdownList::FilterKeys(), 0),
      sortDropdown(
          {"Sort.Type", "Sort.Rarity", "Sort.Item ID", "Sort.Seller", "Sort.Quantity", "Sort.Price", "Sort.Expiration"},
          static_cast<int>(MarketplaceSortType::id))
{
    // The index itself is the filter number sent as "rB": choosing "Gear.Knife", the eighth key,
    // sends 7. Reordering FilterKeys would therefore change what is asked of the server.
    rarityDropdown.onValueChanged.Set(this, [this](int index) { rarityBuy = index; });
    sortDropdown.onValueChanged.Set(
        this, [this](int index) { onlineShopSortType = static_cast<MarketplaceSortType>(index); });
    // The buying dialog works through TradeDesk and has no link to this list, so the row is found
    // by the offer's uuID.
    TradeDesk::Instance->onBuy.Add(this, [this](const QString& uuID) {
        for (const MarketplaceBuyItem* row : contentHolder.Rows<MarketplaceBuyItem>()) {
            if (row->sellItem.uuID == uuID)
                RemoveRow(row);
        }
    });
}

void OnlineShopDownload::RemoveRow(const QObject* row)
{
    contentHolder.Remove(row);
    // Bought or run out, the last offer leaves the list as empty as a page without any.
    if (contentHolder.Count() == 0 && itemQueue.empty() && !message.IsShown())
        ShowEmpty("OnlineShop.ShopEmpty");
}

void OnlineShopDownload::SortToggle(bool value)
{
    sortUp = value;
    emit changed();
}

void OnlineShopDownload::OnScroll()
{
    // While rows are still being added, the end in view is not the end of the page.
    if (itemQueue.empty())
        LoadNextBatch();
}

HttpRequest OnlineShopDownload::PageRequest() const
{
    return GameServer::Get("v1/Marketplace/GetSellItem.php")
        .Query("offset", offset)
        .Query("sortBy", "")
        .Query("myID", GameData.userID)
        .Query("sB", SortKeyName(onlineShopSortType))
        .Query("sU", sortUp ? "True" : "False")
        .Query("rB", rarityBuy);
}

bool OnlineShopDownload::TakeReply(const HttpReply& reply)
{
    if (!reply.Ok()) {
        Log::Error("Error while downloading data: " + reply.Error);
        ShowError("OnlineShop.Error");
        return false;
    }
    QString error;
    const auto offers = Marketplace::ReadOffers(reply.Text(), error).value_or(std::vector<MarketplaceData>());
    if (!error.isEmpty()) {
        Log::Warning("Invalid marketplace JSON: " + error);
        ShowError("OnlineShopSell.errorSerwer");
        return false;
    }

    // Judged before the player's own offers are dropped. A page made up of own offers alone adds
    // no row, yet does not end the paging.
    hasMoreData = !offers.empty();
    // Counts across pages, so an empty later page does not bring up the empty message. If the
    // first page has 20 offers, 2 of them the player's own, count is 18 and stays 18 when the next
    // page is empty.
    if (offset == 0)
        count = 0;
    for (const MarketplaceData& offer : offers) {
        if (offer.userID == GameData.userID)
            continue;
        ++count;
        // The offer is captured by value, since the vector it comes from is gone by the time the
        // queue is worked off.
        itemQueue.push_back([this, offer] { return InstantiateRankingItem(offer); });
    }
    if (count > 0)
        message.Disable();
    else
        ShowEmpty("OnlineShop.ShopEmpty");
    return true;
}

QObject* OnlineShopDownload::InstantiateRankingItem(const MarketplaceData& offer)
{
    auto* row = new MarketplaceBuyItem;
    // Set before Init, because Init already starts to fold the row of an offer that has run out.
    row->onFolded.Set(this, [this, row] { RemoveRow(row); });
    row->Init(offer);
    return row;
}

} // namespace corvana
