#pragma once

#include "marketplace/offers/TradePanel.h"
#include "marketplace/trade/Goods.h"

namespace corvana {

/// What the dialogs for buying and for withdrawing both show of an offer.
class OfferDialog : public corvana::TradePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook goods MEMBER goodsLook_ CONSTANT)
    Q_PROPERTY(corvana::ItemLook price MEMBER priceLook_ CONSTANT)
    Q_PROPERTY(QString timeValue MEMBER TimeValue CONSTANT)

public:
    explicit OfferDialog(const MarketplaceData& offer);

    /// A tap on either item only clicks.
    Q_INVOKABLE void HandleShowItem();

protected:
    void ShowAmounts(const Decimal& goods, const Decimal& price);

    const MarketplaceData sellItem;
    const Goods goods_;
    const Goods price_;

private:
    ItemLook goodsLook_;
    ItemLook priceLook_;
    QString TimeValue;
};

} // namespace corvana
