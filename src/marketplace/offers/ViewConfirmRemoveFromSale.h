#pragma once

#include "marketplace/offers/OfferDialog.h"

namespace corvana {

/// Shows one of the player's own offers, and withdraws it.
class ViewConfirmRemoveFromSale : public corvana::OfferDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    explicit ViewConfirmRemoveFromSale(const MarketplaceData& offer);

    void Init() override;
    Q_INVOKABLE void HandleRemove();

private:
    Task<> Remove();
};

} // namespace corvana
