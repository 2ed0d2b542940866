/*
 * Turns a sold offer into the looks that its card shows, and hands a press of the button to
 * TradeDesk, which pays the price and removes the record.
 */
#include "marketplace/slots/MarketplaceSoldClaim.h"

#include "base/Log.h"
#include "core/text/Language.h"
#include "marketplace/trade/Goods.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void MarketplaceSoldClaim::Init(const MarketplaceData& item)
{
    const Goods asked = Goods::AskedIn(item);
    if (!asked.Row)
        Log::Warning("MarketplaceSoldClaim => Init:itemToBuy = null");
    buyItem = item;
    price_ = asked.Look();
    goods_ = Goods::OfferedIn(item).Look({});
    emit changed();
}

void MarketplaceSoldClaim::SetBuyer(const QString& name)
{
    if (std::exchange(buyerName_, name) != name)
        emit changed();
}

void MarketplaceSoldClaim::HandleGet()
{
    // A press that comes after the record is gone does nothing, not even the click; whether the
    // offer is sold is left to Claim.
    if (!TradeDesk::FindOwn(buyItem.uuID))
        return;
    SoundManager::Play(SoundManager::Click);
    TradeDesk::Instance->Claim(buyItem.uuID);
}

QString MarketplaceSoldClaim::Soldtext() const
{
    if (buyerName_.isEmpty())
        return Language::Load("Marketplace.SoldToUnknown");
    return Language::Format("Marketplace.Sold", buyerName_);
}

} // namespace corvana
