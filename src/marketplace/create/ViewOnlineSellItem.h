/*
 * Holds the state of a new offer while the player puts it together: an entry to sell, an entry to
 * ask as the price, an amount for each and a duration in hours. QML reads that state through the
 * properties and acts on it through the invokable handlers. The amounts and the duration toggles
 * are objects owned by the dialog, so QML may use their pointers only while the dialog lives.
 */
#pragma once

#include "marketplace/create/NumberOfElements2.h"
#include "marketplace/create/ToggleGroupManager.h"
#include "marketplace/offers/TradePanel.h"
#include "marketplace/trade/Goods.h"
#include "persistence/requests/Status.h"

namespace corvana {

/// Composes an offer from an owned item, a price and a duration, and publishes it.
class ViewOnlineSellItem : public corvana::TradePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook goods READ GoodsLook NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook price READ PriceLook NOTIFY changed)
    Q_PROPERTY(corvana::NumberOfElements2* sellValue READ GetSellValue CONSTANT)
    Q_PROPERTY(corvana::NumberOfElements2* priceValue READ GetPriceValue CONSTANT)
    Q_PROPERTY(corvana::RowModel* durations READ GetDurations CONSTANT)
    Q_PROPERTY(QString errorPhrase MEMBER errorText NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER sending_ NOTIFY changed)
    Q_PROPERTY(QString sellBtnText READ SellBtnText NOTIFY changed)
    Q_PROPERTY(bool canSell READ CanSell NOTIFY changed)

public:
    ViewOnlineSellItem();

    /// The offer with this uuID is on its way to the server.
    Callback<QString> onSell;

    Q_INVOKABLE void HandleSelectBuyItem();
    Q_INVOKABLE void HandleSelectPriceItem();
    void OnSelectedSellItem(BackpackPtr entry);
    void OnSelectedPriceItem(BackpackPtr row);
    void HandleTimeSelect(int number);
    Q_INVOKABLE void HandleSell();

private:
    ItemLook GoodsLook() const;
    ItemLook PriceLook() const;
    // The property is CONSTANT because this address stays the same; the amount inside the object
    // may still change.
    NumberOfElements2* GetSellValue() { return &SellValue; }
    NumberOfElements2* GetPriceValue() { return &PriceValue; }
    RowModel* GetDurations() { return &toggleTime.toggles; }
    QString SellBtnText() const;
    // Five pieces at a price of 0 cannot be sold, nor can anything while sending_ is set. QML
    // reads this again on changed, so that signal must follow a change of either Count or of
    // sending_.
    bool CanSell() const { return !sending_ && SellValue.Count > 0 && PriceValue.Count > 0; }

    MarketplaceData ComposeOffer() const;
    Task<> Publish();
    void OnSellAction(ServerStatus status);
    /// False locks every control while the offer is on its way.
    void SellButtonStatus(bool active);

    NumberOfElements2 SellValue;
    NumberOfElements2 PriceValue;
    ToggleGroupManager toggleTime;
    BackpackPtr sellItem;
    BackpackPtr priceItem;
    // Has a value from the start, so there is a duration even before HandleTimeSelect is first
    // called.
    int hours = ToggleGroupManager::HoursOf(1);
    QString errorText;
    bool sending_ = false;
};

} // namespace corvana
