#pragma once

#include "base/Task.h"
#include "marketplace/trade/MarketplaceData.h"
#include "persistence/requests/Status.h"

#include <optional>
#include <vector>

/// The requests that change an offer on the server. Each is tried once, without a time-out: a trade that the server
/// has made must be completed here too, however late its reply comes.
namespace corvana::Marketplace {

struct OnlineShopSellItem {
    struct Outcome {
        ServerStatus Status = ServerStatus::Error;
        /// With its `createTime`, and after a success its `ID`.
        MarketplaceData Offer;
    };

    static Task<Outcome> SendData(MarketplaceData offer);
};

struct ServerBuyItem {
    static Task<ServerStatus> TransferItem(QString uuID);
};

struct ServerRemovingForSaleItem {
    struct Outcome {
        ServerStatus Status = ServerStatus::Error;
        /// The buyer's name, if the removal failed because the offer has been bought.
        std::optional<QString> SoldTo = {};
    };

    static Task<Outcome> SendAsync(QString uuID);
};

/// Reads a page of the offer list; when it cannot, `error` says why.
std::optional<std::vector<MarketplaceData>> ReadOffers(const QString& text, QString& error);

} // namespace corvana::Marketplace
