/*
 * Declares the marketplace panel, which owns its tabs, its offer list and its sell slots by value
 * and hands QML pointers to them. Those pointers are valid for as long as the panel lives. The
 * current page is kept in page_, from which the selling property is derived, so changed has to
 * follow each change of it.
 */
#pragma once

#include "kit/widgets/Tabs.h"
#include "marketplace/list/OnlineShopDownload.h"
#include "marketplace/slots/MarketplaceSellItemList.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

// The values double as tab indices, Buy 0 and Sell 1, and must keep the order of the tabs.
enum class OnlineShopType { Buy, Sell };

/// The marketplace: other players' offers on one tab, the player's sell slots on the other.
class OpenOnlineShop : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Tabs* tabs READ GetTabs CONSTANT)
    Q_PROPERTY(corvana::OnlineShopDownload* download READ GetDownload CONSTANT)
    Q_PROPERTY(corvana::PagedList* offers READ GetDownload CONSTANT)
    Q_PROPERTY(corvana::RowModel* sellSlots READ GetSellSlots CONSTANT)
    Q_PROPERTY(bool selling READ IsSelling NOTIFY changed)
    Q_PROPERTY(bool gear MEMBER gear NOTIFY changed)

public:
    OpenOnlineShop();

    void Init() override;
    void HandleClose() override { Close(); }

    /// Opens or closes the drawer with the filter and the sort order.
    Q_INVOKABLE void HandleGear(bool open);
    Q_INVOKABLE void HandleConfirm();

private:
    Tabs* GetTabs() { return &tabs; }
    // Serves two properties: QML gets the same object once as the download with its dropdowns and
    // once as a plain PagedList.
    OnlineShopDownload* GetDownload() { return &onlineShopDownload; }
    RowModel* GetSellSlots() { return &sellList_.sellSlots; }
    bool IsSelling() const { return page_ == OnlineShopType::Sell; }

    void OnPage(int index);
    void ShowBuy();
    void ShowSell();
    void UpdateNews();

    // One tab for each value of OnlineShopType; a new page needs a larger number here as well.
    Tabs tabs{2};
    OnlineShopDownload onlineShopDownload;
    MarketplaceSellItemList sellList_;
    OnlineShopType page_ = OnlineShopType::Buy;
    bool gear = false;
};

} // namespace corvana
