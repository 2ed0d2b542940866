/*
 * Lets the player take an own offer back, closing the dialog once TradeDesk has finished the
 * withdrawal.
 */
#include "marketplace/offers/ViewConfirmRemoveFromSale.h"

#include "base/Log.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewConfirmRemoveFromSale::ViewConfirmRemoveFromSale(const MarketplaceData& offer) : OfferDialog(offer)
{
    HelpKey = "Help.Marketplace.Removing";
    ShowAmounts(goods_.ShownAmount(), price_.ShownAmount());
}

void ViewConfirmRemoveFromSale::Init()
{
    // Only logged: the withdrawal needs nothing but the uuID, so an offer whose item is not found
    // can still be taken back.
    if (!goods_.Row)
        Log::Warning("[ViewConfirmRemoveFromSale] Init:itemToSell = null");
    else if (!price_.Row)
        Log::Warning("[ViewConfirmRemoveFromSale] Init:priceForSell = null");
}

void ViewConfirmRemoveFromSale::HandleRemove()
{
    SoundManager::Play(SoundManager::Click);
    Remove();
}

Task<> ViewConfirmRemoveFromSale::Remove()
{
    // Goes by uuID, since an offer built from the player's own records has the ID 0.
    co_await TradeDesk::Instance->Withdraw(sellItem.uuID);
    Close();
}

} // namespace corvana
