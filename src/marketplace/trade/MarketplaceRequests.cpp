/*
 * Sends offers and trades to the server and boils each reply down to a status. PostForRecord waits
 * for the reply and hands back an empty record on failure; its callers read that as
 * ServerStatus::Error, since an id of 0 and an empty Status match no other case. ReadOffers sends
 * nothing and only turns a page of text into offers.
 */
#include "marketplace/trade/MarketplaceRequests.h"

#include "base/Log.h"
#include "core/state/GameData.h"
#include "persistence/requests/AsymmetricEncryption.h"
#include "persistence/requests/GameServer.h"

namespace corvana::Marketplace {

namespace {

struct ServerResponse {
    int id = 0;
    QString errors;

    static void Fields(auto& self, auto&& field)
    {
        field("id", self.id);
        field("errors", self.errors);
    }
};

struct TransferResponse {
    QString Status;
    QString Message;

    static void Fields(auto& self, auto&& field)
    {
        field("Status", self.Status);
        field("Message", self.Message);
    }
};

/// A reply that is missing or unreadable gives an empty record, and a log line that starts with one of the texts.
template <class Record>
Task<Record> PostForRecord(HttpRequest request, QString failedText, QString unreadableText)
{
    request.Timeout(GameServer::NoTimeout);
    const HttpReply reply = co_await Http::Send(std::move(request));
    if (!reply.Ok()) {
        Log::Error(failedText + reply.Error);
        co_return Record();
    }
    QString error;
    const std::optional<Record> value = ReadReplyInAnyCase<Record>(reply.Text(), error);
    if (!error.isEmpty())
        Log::Warning(unreadableText + error);
    co_return value.value_or(Record());
}

// No coroutine itself: the references are read before it returns, and PostForRecord holds its own
// copies, so the arguments need not outlive the call.
Task<TransferResponse> PostTransfer(const QString& path, const QString& uuID, const QString& unreadableText)
{
    return PostForRecord<TransferResponse>(GameServer::Post(path).Field("uuID", uuID).Field("userID", GameData.userID),
                                           "Error while sending data: ", unreadableText);
}

ServerStatus StatusOf(const TransferResponse& response)
{
    if (response.Status == "success")
        return ServerStatus::Success;
    // An empty Status and "sold" both end here, without a log line; a caller of SendAsync tells
    // them apart by SoldTo.
    if (response.Status != "error")
        return ServerStatus::Error;
    Log::Warning("Error: " + response.Message);
    return ServerStatus::ServerError;
}

} // namespace

Task<OnlineShopSellItem::Outcome> OnlineShopSellItem::SendData(MarketplaceData offer)
{
    // Set before the offer is turned into text, as ReadOffers takes the end of the sale from
    // createTime and not from dateTime.
    offer.createTime = offer.dateTime.ToUnixSeconds();
    HttpRequest request = GameServer::Post("v1/Marketplace/SetSellItem.php");
    request.Field("data", AsymmetricEncryption::Encrypt(ToJsonText(offer)));
    const ServerResponse response = co_await PostForRecord<ServerResponse>(
        request, "[OnlineShopSellItem] Network error: ", "[OnlineShopSellItem] Invalid server response: ");

    Outcome outcome{.Offer = offer};
    // The id decides first, so a reply with both an id of 7 and an error text is a success. With
    // neither, the status stays at its default, Error.
    if (response.id >= 1) {
        outcome.Offer.ID = response.id;
        outcome.Status = ServerStatus::Success;
    } else if (!response.errors.isEmpty()) {
        Log::Warning("[OnlineShopSellItem] Server error: " + response.errors);
        outcome.Status = ServerStatus::ServerError;
    }
    co_return outcome;
}

Task<ServerStatus> ServerBuyItem::TransferItem(QString uuID)
{
    const TransferResponse response =
        co_await PostTransfer("v1/Marketplace/BuyItem.php", uuID, "Invalid marketplace buy JSON: ");
    co_return StatusOf(response);
}

Task<ServerRemovingForSaleItem::Outcome> ServerRemovingForSaleItem::SendAsync(QString uuID)
{
    const TransferResponse response =
        co_await PostTransfer("v1/Marketplace/RemovingSoldItem.php", uuID, "Invalid marketplace removal JSON: ");
    Outcome outcome{.Status = StatusOf(response)};
    // For "sold" the Message is the buyer's name, and the outcome's status stays Error; for
    // "error" it is the text that StatusOf logs.
    if (response.Status == "sold")
        outcome.SoldTo = response.Message;
    co_return outcome;
}

std::optional<std::vector<MarketplaceData>> ReadOffers(const QString& text, QString& error)
{
    auto offers = ReadReplyInAnyCase<std::vector<MarketplaceData>>(text, error);
    if (!offers)
        return std::nullopt;
    for (MarketplaceData& offer : *offers) {
        // Overwrites whatever the reply had in dateTime, so that the two fields agree.
        offer.dateTime = DateTime::FromUnixSeconds(offer.createTime);
        // The wire writes 5 as 5.0, and a stack would go on showing that place.
        offer.itemValue = offer.itemValue.Normalized();
        offer.priceValue = offer.priceValue.Normalized();
    }
    return offers;
}

} // namespace corvana::Marketplace
