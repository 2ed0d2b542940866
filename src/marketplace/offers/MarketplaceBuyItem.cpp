/*
 * Shows one offer as a row with a countdown, and opens the dialog that fits its owner. Init fills
 * the row and starts the countdown, which UpdateTimer refreshes until the time is up. RunOut then
 * takes one of two ways: another player's row folds and reports onFolded, while an own offer is
 * handed to TradeDesk to end the sale.
 */
#include "marketplace/offers/MarketplaceBuyItem.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "marketplace/offers/ViewConfirmOnlineBuy.h"
#include "marketplace/offers/ViewConfirmRemoveFromSale.h"
#include "marketplace/trade/TradeDesk.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

constexpr double CountdownStepSeconds = 5;
constexpr double FoldSeconds = 0.4;

} // namespace

MarketplaceBuyItem::MarketplaceBuyItem()
{
    // Ticks from construction on, but UpdateTimer does nothing until Init has set forSale.
    Clock::Every(this, CountdownStepSeconds, [this] { UpdateTimer(); });
}

void MarketplaceBuyItem::Init(const MarketplaceData& offer)
{
    sellItem = offer;
    const Goods offered = Goods::OfferedIn(offer);
    const Goods asked = Goods::AskedIn(offer);
    if (!offered.Row)
        Log::Warning("OnlineShopBuyItem => Init:itemToBuy = null");
    else if (!asked.Row)
        Log::Warning("OnlineShopBuyItem => Init:priceToBuy = null");
    goods_ = offered.Look();
    price_ = asked.Look();
    forSale = true;
    // Fills in the time at once instead of leaving it blank until the next tick.
    UpdateTimer();
}

void MarketplaceBuyItem::UpdateTimer()
{
    if (!forSale)
        return;
    const TimeSpan left = sellItem.dateTime - Clock::UtcNow();
    TimeValue = Language::Format("OnlineShop.EndIn", Timer::FormatTime(left.WholeSeconds()));
    emit changed();
    // Checked once per step, so an offer may run out up to 5 seconds late: one with 12 seconds
    // left is next seen at 7, 2 and then -3.
    if (left <= TimeSpan())
        RunOut();
}

void MarketplaceBuyItem::HandleBuy()
{
    // Further taps are ignored until the dialog closes, so a double tap does not open two.
    if (std::exchange(isBuying, true))
        return;
    SoundManager::Play(SoundManager::Click);
    PanelOpen* dialog = nullptr;
    if (IsOwn())
        dialog = PanelManager::Instance->Open<ViewConfirmRemoveFromSale>(sellItem);
    else
        dialog = PanelManager::Instance->Open<ViewConfirmOnlineBuy>(sellItem);
    dialog->OnClose.Add(this, [this] { isBuying = false; });
}

bool MarketplaceBuyItem::IsOwn() const
{
    return sellItem.userID == GameData.userID;
}

void MarketplaceBuyItem::RunOut()
{
    // Ends the countdown, so that later ticks do not run the offer out a second time.
    forSale = false;
    if (!IsOwn()) {
        DoScaleZero();
        return;
    }
    const SBackpack* own = TradeDesk::FindOwn(sellItem.uuID);
    // A sold offer is left alone, since its sale has already been made. An own offer without a
    // record is skipped too.
    if (own && own->Sale != SellStatus::Sold)
        TradeDesk::Instance->HandleEndSale(sellItem.uuID);
}

void MarketplaceBuyItem::DoScaleZero()
{
    shown_ = false;
    emit changed();
    // Gives the view 0.4 seconds to fold the row before the list is told to remove it.
    Clock::After(this, FoldSeconds, [this] { onFolded(); });
}

} // namespace corvana
