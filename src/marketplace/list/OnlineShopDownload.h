#pragma once

#include "kit/RowModel.h"
#include "kit/widgets/FromInternetMessage.h"
#include "marketplace/picker/DropdownList.h"
#include "marketplace/trade/MarketplaceData.h"
#include "platform/Http.h"

#include <deque>

namespace corvana {

enum class MarketplaceSortType { type, itemClass, id, userName, itemValue, priceValue, dateTime };

/// The list of other players' offers, loaded page by page. A new filter or order counts from the next request on.
class OnlineShopDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the marketplace panel")
    Q_PROPERTY(corvana::RowModel* rows READ GetRows CONSTANT)
    Q_PROPERTY(corvana::FromInternetMessage* message READ GetMessage CONSTANT)
    Q_PROPERTY(corvana::DropdownList* rarityDropdown READ GetRarityDropdown CONSTANT)
    Q_PROPERTY(corvana::DropdownList* sortDropdown READ GetSortDropdown CONSTANT)
    Q_PROPERTY(bool sortUp MEMBER sortUp NOTIFY changed)

public:
    OnlineShopDownload();

    /// Starts again at the first page.
    void FirstLoad();
    /// Drops the rows, the offers that wait for theirs, and the page that is on its way.
    void ClearHolder();
    void ShowMessageBox(bool show) { message.Enable(show); }

    Q_INVOKABLE void SortToggle(bool value);
    /// The end of the list has come into view.
    Q_INVOKABLE void OnScroll();

signals:
    void changed();
    /// The last offer of a page has its row.
    void pageShown();

private:
    static constexpr int itemsPerLoad = 20;

    RowModel* GetRows() { return &contentHolder; }
    FromInternetMessage* GetMessage() { return &message; }
    DropdownList* GetRarityDropdown() { return &rarityDropdown; }
    DropdownList* GetSortDropdown() { return &sortDropdown; }

    HttpRequest PageRequest() const;
    Task<> LoadNextBatch();
    void TakePage(const HttpReply& reply);
    void ProcessItemQueue();
    void InstantiateRankingItem(const MarketplaceData& offer);

    RowModel contentHolder;
    FromInternetMessage message;
    DropdownList rarityDropdown;
    DropdownList sortDropdown;
    std::deque<MarketplaceData> itemQueue;

    int rarityBuy = 0;
    MarketplaceSortType onlineShopSortType = MarketplaceSortType::itemClass;
    bool sortUp = true;

    int offset = 0;
    int count = 0;
    bool isLoading = false;
    bool hasMoreData = false;
    /// Rises whenever the list is emptied, which makes the replies to earlier requests stale.
    int generation_ = 0;
};

} // namespace corvana
