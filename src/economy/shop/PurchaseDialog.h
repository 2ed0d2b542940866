#pragma once

#include "base/BigInt.h"
#include "inventory/items/BacpackItemEnum.h"
#include "inventory/items/ItemClass.h"
#include "kit/ItemLook.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The base of the dialogs that the shop's cards open. It keeps their countdowns running, and makes way when the
/// shortage dialog leads back to the shop.
class PurchaseDialog : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")

public:
    PurchaseDialog();

    void Close() override;
    void HandleClose() override;

protected:
    /// Shows an ad. A watched one runs `grant` and counts for the check lists.
    void WatchAdFor(std::function<void()> grant, std::optional<AdEventType> place);

    /// The goods have been handed over, with a sound of their own that the closing one would spoil.
    bool buy = false;
    /// False for a dialog that closes like any other panel, with the click of its button.
    bool hasCloseSound = true;
};

/// Tells the server which of the shop's products was bought.
void TrackPurchase(int productID);

} // namespace corvana
