/*
 * Sends one request after a load and settles the player's own offers by the reply: those the
 * server lists become sold, and then those whose time is up become unsold. With no offers there is
 * no request, and after a failed one the records stay as they were.
 */
#include "marketplace/trade/CheckIfSold.h"

#include "base/Log.h"
#include "inventory/items/BackpackManager.h"
#include "marketplace/trade/TradeDesk.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"

namespace corvana {

namespace {

struct CheckIfSoldData {
    QString UUID;
    QString buyerName;
    QString buyerID;

    static void Fields(auto& self, auto&& field)
    {
        field("UUID", self.UUID);
        field("buyerName", self.buyerName);
        field("buyerID", self.buyerID);
    }
};

struct ResponseData {
    std::vector<CheckIfSoldData> sold;
    QString errors;

    static void Fields(auto& self, auto&& field)
    {
        field("sold", self.sold);
        field("errors", self.errors);
    }
};

void ApplySoldCheck(const ResponseData& response)
{
    // The error text "empty" counts as an answer without sales and still leads to the expiry step
    // below. Any other error returns before it, since an offer that ran out may have been bought.
    if (response.errors.isEmpty()) {
        for (const CheckIfSoldData& sale : response.sold)
            TradeDesk::Instance->MarkSold(sale.UUID, sale.buyerName, sale.buyerID);
    } else if (response.errors != "empty") {
        Log::Error("Błąd odpowiedzi serwera: " + response.errors);
        return;
    }
    // Comes after the sales and touches only offers still in Sell, so one that was bought before
    // its time ran out stays sold.
    for (SBackpack& own : BackpackManager::Instance->itemsToSell) {
        if (own.Sale == SellStatus::Sell && own.EndTime <= Clock::UtcNow())
            own.Sale = SellStatus::Unsold;
    }
}

} // namespace

CheckIfSold::CheckIfSold()
{
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Check(); });
}

Task<> CheckIfSold::Check()
{
    if (BackpackManager::Instance->itemsToSell.empty())
        co_return;
    HttpRequest request = GameServer::PostAsPlayer("v1/Marketplace/CheckIfSold.php");
    const AskingAccount account;
    const HttpReply reply = co_await Http::Send(request.Timeout(GameServer::NoTimeout));
    // After a change of account, itemsToSell no longer holds the offers that were asked about.
    if (account.IsGone())
        co_return;

    QString error = reply.Error;
    const std::optional<ResponseData> response =
        reply.Ok() ? ReadReply<ResponseData>(reply.Text(), error) : std::nullopt;
    if (response)
        ApplySoldCheck(*response);
    else if (reply.Ok() && error.isEmpty())
        Log::Warning("Nieprawidłowa odpowiedź CheckIfSold.");
    else
        Log::Error("Błąd podczas sprawdzania przedmiotów: " + error);
}

} // namespace corvana
