/*
 * Lets the player buy another player's offer, once per dialog. HandleBuy starts the coroutine Buy,
 * which holds the dialog open until TradeDesk answers, and OnTransferStatus then closes it or
 * leaves it open.
 */
#include "marketplace/offers/ViewConfirmOnlineBuy.h"

#include "base/Log.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/look/UIManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewConfirmOnlineBuy::ViewConfirmOnlineBuy(const MarketplaceData& offer) : OfferDialog(offer)
{
    HelpKey = "Help.Marketplace.Buy";
    ShowAmounts(goods_.Amount, price_.Amount);
}

void ViewConfirmOnlineBuy::Init()
{
    if (!goods_.Row)
        Log::Warning("[ViewConfirmOnlineBuy] Init:itemToBuy = null");
    else if (!price_.Row)
        Log::Warning("[ViewConfirmOnlineBuy] Init:priceToBuy = null");

    // The picture arrives later, so SellerIcon stays empty until the callback runs and emits
    // changed.
    UIManager::Instance->DownloadUserIcon(this, sellItem.userID, sellItem.imageID, [this](const QString& picture) {
        SellerIcon = picture;
        emit changed();
    });
}

void ViewConfirmOnlineBuy::HandleBuy()
{
    if (!CanBuy())
        return;
    SoundManager::Play(SoundManager::Click);
    Buy();
}

Task<> ViewConfirmOnlineBuy::Buy()
{
    // Set before Hold, whose changed signal makes QML read canBuy and affordable again. It also
    // keeps the price from looking unaffordable once the trade has taken the payment.
    sent_ = true;
    Hold();
    const ServerStatus status = co_await TradeDesk::Instance->Buy(sellItem);
    // Must come before OnTransferStatus, because Close is refused while the dialog is held.
    Release();
    OnTransferStatus(status);
}

void ViewConfirmOnlineBuy::OnTransferStatus(ServerStatus status)
{
    // After an error the dialog stays open, but sent_ stays set and it cannot buy again.
    if (status != ServerStatus::Error)
        Close();
}

} // namespace corvana
