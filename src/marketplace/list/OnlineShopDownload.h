#pragma once

#include "kit/widgets/PagedList.h"
#include "marketplace/picker/DropdownList.h"
#include "marketplace/trade/MarketplaceData.h"

namespace corvana {

enum class MarketplaceSortType { type, itemClass, id, userName, itemValue, priceValue, dateTime };

/// The list of other players' offers, loaded page by page. A new filter or order counts from the next request on.
class OnlineShopDownload : public corvana::PagedList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the marketplace panel")
    Q_PROPERTY(corvana::DropdownList* rarityDropdown READ GetRarityDropdown CONSTANT)
    Q_PROPERTY(corvana::DropdownList* sortDropdown READ GetSortDropdown CONSTANT)
    Q_PROPERTY(bool sortUp MEMBER sortUp NOTIFY changed)

public:
    OnlineShopDownload();
    void ClearQueue() { itemQueue.clear(); }
    void ShowMessageBox(bool show) { message.Enable(show); }

    Q_INVOKABLE void SortToggle(bool value);
    /// The end of the list has come into view.
    Q_INVOKABLE void OnScroll();

signals:
    void changed();

private:
    DropdownList* GetRarityDropdown() { return &rarityDropdown; }
    DropdownList* GetSortDropdown() { return &sortDropdown; }

    HttpRequest PageRequest() const override;
    bool TakeReply(const HttpReply& reply) override;
    QObject* InstantiateRankingItem(const MarketplaceData& offer);
    void RemoveRow(const QObject* row);

    DropdownList rarityDropdown;
    DropdownList sortDropdown;

    int rarityBuy = 0;
    MarketplaceSortType onlineShopSortType = MarketplaceSortType::itemClass;
    bool sortUp = true;

    /// The offers listed since the first page.
    int count = 0;
};

} // namespace corvana
