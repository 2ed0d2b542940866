#pragma once

#include "marketplace/offers/OfferDialog.h"
#include "persistence/requests/Status.h"

namespace corvana {

/// Shows another player's offer, and buys it.
class ViewConfirmOnlineBuy : public corvana::OfferDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString playerName READ PlayerName CONSTANT)
    Q_PROPERTY(QString sellerIcon MEMBER SellerIcon NOTIFY changed)
    Q_PROPERTY(bool affordable READ IsAffordable NOTIFY changed)
    Q_PROPERTY(bool canBuy READ CanBuy NOTIFY changed)

public:
    explicit ViewConfirmOnlineBuy(const MarketplaceData& offer);

    void Init() override;
    Q_INVOKABLE void HandleBuy();

private:
    QString PlayerName() const { return sellItem.userName; }
    bool IsAffordable() const { return sent_ || !price_.Row || price_.CanPay(); }
    bool CanBuy() const { return !sent_ && goods_.IsSound() && price_.IsSound() && price_.CanPay(); }

    Task<> Buy();
    void OnTransferStatus(ServerStatus status);

    QString SellerIcon;
    /// A dialog asks once: after a failure nobody knows whether the server has made the sale.
    bool sent_ = false;
};

} // namespace corvana
