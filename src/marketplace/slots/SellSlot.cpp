/*
 * Works out what a sell slot shows from the saved unlock values, the uuID it holds and the record
 * behind that uuID. HandleOpen lets the sale panel reserve a uuID; a published offer then fills
 * both cards, and a refused or finished one frees the slot through FollowOffer. Changes end in
 * Refresh, which gives notice only when the face differs.
 */
#include "marketplace/slots/SellSlot.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "economy/shortage/ViewNotEnough.h"
#include "marketplace/create/ViewOnlineSellItem.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

namespace {

/// The values of GameData.sellSlot.
enum SlotState { HiddenSlot, UnlockableSlot, OpenSlot };

} // namespace

SellSlot::SellSlot(int id) : ID(id)
{
    GameData.sellSlot.resize(Costs.size());
    // Slot 0 is open without a saved value, so this is what makes slot 1 unlockable in a new game.
    if (IsOpen())
        RevealNextSlot();
    Refresh();
    TradeDesk::Instance->onOwnOffersChanged.Add(this, [this] { FollowOffer(); });
    TradeDesk::Instance->onPublished.Add(this, [this](const MarketplaceData& offer) {
        if (offer.uuID == uuID_)
            Set(offer);
    });
}

void SellSlot::Set(const MarketplaceData& offer)
{
    if (!IsOpen())
        return;
    offer_.Init(offer);
    marketplaceSoldClaim.Init(offer);
    Reserve(offer.uuID);
}

void SellSlot::Reserve(const QString& uuID)
{
    uuID_ = uuID;
    Refresh();
}

void SellSlot::Disable(bool disabled)
{
    disabled_ = disabled;
    Refresh();
}

void SellSlot::HandleUnlockButton()
{
    if (CurrentFace() != Face::Locked || !ViewNotEnough::TryPay(BacpackItemEnum::Ruby, Costs[ID]))
        return;
    GameData.sellSlot[ID] = OpenSlot;
    RevealNextSlot();
    Refresh();
    if (nextSlot)
        nextSlot->Refresh();
    else
        Log::Info("SellSlot.nextSlot = null");
}

void SellSlot::HandleOpen()
{
    if (CurrentFace() != Face::Free)
        return;
    auto* panel = PanelManager::Instance->Open<ViewOnlineSellItem>();
    panel->onSell.Set(this, [this](const QString& uuID) { Reserve(uuID); });
}

bool SellSlot::IsOpen() const
{
    return ID == 0 || GameData.sellSlot[ID] == OpenSlot;
}

SellSlot::Face SellSlot::CurrentFace() const
{
    if (disabled_)
        return Face::Hidden;
    if (!IsOpen())
        return GameData.sellSlot[ID] == UnlockableSlot ? Face::Locked : Face::Hidden;
    if (const SBackpack* own = TradeDesk::FindOwn(uuID_))
        return own->Sale == SellStatus::Sold ? Face::Sold : Face::OnSale;
    return uuID_.isEmpty() ? Face::Free : Face::Publishing;
}

void SellSlot::Refresh()
{
    if (const SBackpack* own = TradeDesk::FindOwn(uuID_))
        marketplaceSoldClaim.SetBuyer(own->buyerName);
    const Face face = CurrentFace();
    if (std::exchange(face_, face) != face)
        emit changed();
}

void SellSlot::FollowOffer()
{
    // A waiting offer has no record yet, so Publishing keeps its slot. Publish takes the uuID off
    // that list before it gives notice, and so a refused offer ends up in the else branch.
    if (TradeDesk::FindOwn(uuID_) || TradeDesk::Instance->Publishing().contains(uuID_))
        Refresh();
    else
        OnEndSale();
}

void SellSlot::RevealNextSlot()
{
    const int next = ID + 1;
    // Only a hidden slot moves on, so one already bought stays open. For ID 5 next is 6, the size
    // of Costs, and nothing happens.
    if (next < std::ssize(Costs) && GameData.sellSlot[next] == HiddenSlot)
        GameData.sellSlot[next] = UnlockableSlot;
}

} // namespace corvana
