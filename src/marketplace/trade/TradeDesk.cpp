/*
 * Carries out trades in two steps: a request to the server, then, once it has answered, the change
 * to the backpack and to itemsToSell. Each method that waits notes the account first, and leaves
 * goods and records alone if it has changed meanwhile. The callbacks fire after the records are up
 * to date, so that listeners can look them up.
 */
#include "marketplace/trade/TradeDesk.h"

#include "base/Log.h"
#include "core/text/Language.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/trade/Goods.h"
#include "persistence/requests/AskingAccount.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

namespace {

Goods GoodsOf(const SBackpack::Simple& side)
{
    return {BackpackManager::Instance->FindRow(side.itemID), side.Value, side.Stars};
}

void ShowRemovalFailure(ServerStatus status)
{
    const QString reason = status == ServerStatus::ServerError ? "OnlineShop.ErrorServer" : "OnlineShop.Failed";
    MessageBox::Show(Language::Load("UI.Failed"), Language::Load(reason), Language::Load("UI.Cancel"),
                     UIManagerBackground::Blue);
}

} // namespace

// The result points into itemsToSell, so it holds only until an offer is added or erased; look it
// up again after a wait.
SBackpack* TradeDesk::FindOwn(const QString& uuID)
{
    std::vector<SBackpack>& offers = BackpackManager::Instance->itemsToSell;
    const auto found = std::ranges::find(offers, uuID, &SBackpack::uuID);
    return found == offers.end() ? nullptr : &*found;
}

bool TradeDesk::MarkSold(const QString& uuID, const QString& buyerName, const QString& buyerID)
{
    SBackpack* own = FindOwn(uuID);
    if (!own)
        return false;
    own->Sale = SellStatus::Sold;
    own->buyerName = buyerName;
    own->buyerID = buyerID;
    // Comes last, because slots read the status and the buyer's name from the record as soon as
    // they hear this.
    onOwnOffersChanged();
    return true;
}

Task<ServerStatus> TradeDesk::Publish(MarketplaceData offer, BackpackPtr sellItem)
{
    const AskingAccount account;
    publishing_.append(offer.uuID);
    const auto outcome = co_await Marketplace::OnlineShopSellItem::SendData(offer);
    publishing_.removeOne(offer.uuID);
    if (outcome.Status != ServerStatus::Success || account.IsGone()) {
        onOwnOffersChanged();
        co_return outcome.Status;
    }

    SBackpack own;
    own.uuID = offer.uuID;
    own.sell = {offer.itemID, offer.itemValue, offer.itemStars};
    own.get = {offer.priceID, offer.priceValue, offer.princeStars};
    own.EndTime = offer.dateTime;
    // The record goes in before onPublished, because a slot that hears of the offer looks it up to
    // choose its face.
    BackpackManager::Instance->itemsToSell.push_back(own);
    BackpackManager::Instance->RemoveFragments(sellItem, offer.itemValue);
    BackpackManager::Instance->CheckNew();
    onPublished(outcome.Offer);
    co_return ServerStatus::Success;
}

Task<ServerStatus> TradeDesk::Buy(MarketplaceData offer)
{
    const AskingAccount account;
    const ServerStatus status = co_await Marketplace::ServerBuyItem::TransferItem(offer.uuID);
    if (status == ServerStatus::Success && !account.IsGone())
        BuyItemProcess(offer);
    co_return status;
}

void TradeDesk::BuyItemProcess(const MarketplaceData& offer)
{
    const RewardRows rows = Goods::OfferedIn(offer).Receive(Goods::Origin::Bought);
    Goods::AskedIn(offer).Pay();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::MarketplaceBuy, 1);
    RewardListManager::Instance->ShowRewards(rows);
    onBuy(offer.uuID);
}

Task<> TradeDesk::Withdraw(QString uuID)
{
    const AskingAccount account;
    const auto outcome = co_await Marketplace::ServerRemovingForSaleItem::SendAsync(uuID);
    if (account.IsGone())
        co_return;
    // A bought offer is marked sold and also reported as a failed removal, since its status is
    // Error; HandleEndSale returns without the message.
    if (outcome.SoldTo)
        MarkSold(uuID, *outcome.SoldTo);
    if (outcome.Status == ServerStatus::Success)
        EndSale(uuID);
    else
        ShowRemovalFailure(outcome.Status);
}

Task<> TradeDesk::HandleEndSale(QString uuID)
{
    const AskingAccount account;
    const auto outcome = co_await Marketplace::ServerRemovingForSaleItem::SendAsync(uuID);
    if (account.IsGone())
        co_return;
    if (outcome.SoldTo) {
        MarkSold(uuID, *outcome.SoldTo);
        co_return;
    }
    // Runs after a failed request too, where Withdraw would leave the offer standing; the message
    // then comes in addition.
    EndSale(uuID);
    if (outcome.Status != ServerStatus::Success)
        ShowRemovalFailure(outcome.Status);
}

void TradeDesk::EndSale(const QString& uuID)
{
    const SBackpack* own = FindOwn(uuID);
    // The record may have been marked sold during the wait, and then the price is due and not the
    // goods.
    if (!own || own->Sale == SellStatus::Sold)
        return;
    const Goods goods = GoodsOf(own->sell);
    if (!goods.Row) {
        Log::Error(QString("Nie znaleziono przedmiotu ID %1 podczas EndSale. Stan oferty pozostawiono bez zmian.")
                       .arg(own->sell.itemID));
        return;
    }
    // The goods were copied above, since this erases the record that own points to. Erasing first
    // also means that a repeated call finds nothing and cannot hand the goods back twice.
    Forget(uuID);
    goods.Receive(Goods::Origin::Returned);
}

// Takes uuID by value, so that even a string inside the erased record could be passed.
void TradeDesk::Forget(QString uuID)
{
    std::erase_if(BackpackManager::Instance->itemsToSell, [&](const SBackpack& own) { return own.uuID == uuID; });
    onOwnOffersChanged();
}

void TradeDesk::Claim(const QString& uuID)
{
    const SBackpack* own = FindOwn(uuID);
    if (!own || own->Sale != SellStatus::Sold)
        return;
    const Goods price = GoodsOf(own->get);
    if (!price.Row) {
        Log::Warning("OnlineShopBuyItem => HandleGet:purchasedItem = null");
        return;
    }
    // Forgotten before it is paid, so a second press finds no record and the price comes only
    // once. The notice frees the slot before the rewards are shown.
    Forget(uuID);
    const RewardRows rows = price.Receive(Goods::Origin::Claimed);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::MarketplaceSold, 1);
    RewardListManager::Instance->ShowRewards(rows);
}

} // namespace corvana
