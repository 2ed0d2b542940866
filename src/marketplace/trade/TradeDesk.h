#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "inventory/items/Backpack.h"
#include "inventory/items/SBackpack.h"
#include "marketplace/trade/MarketplaceRequests.h"

#include <QObject>

namespace corvana {

/// Makes every trade, so that one whose reply outlives its panel is still completed.
///
/// The server moves no goods. Nothing is taken or set aside here before it has agreed, since a save or a quit in
/// between would lose it.
class TradeDesk : public QObject, public Service<TradeDesk> {
public:
    Callback<MarketplaceData> onPublished;
    /// With the offer's uuID.
    Callback<QString> onBuy;
    /// An own offer has been sold, or is gone: withdrawn, returned, claimed, or refused when it was published.
    Callback<> onOwnOffersChanged;

    /// The player's own offer; null once it has been withdrawn, returned or claimed.
    static SBackpack* FindOwn(const QString& uuID);
    /// False for an offer that is not, or no longer, the player's.
    bool MarkSold(const QString& uuID, const QString& buyerName, const QString& buyerID = {});
    /// The uuIDs of the offers that wait for the server's answer.
    const QStringList& Publishing() const { return publishing_; }

    /// On success the goods leave `sellItem`, an entry of the backpack.
    Task<ServerStatus> Publish(MarketplaceData offer, BackpackPtr sellItem);
    /// Both sides of the offer must be sound.
    Task<ServerStatus> Buy(MarketplaceData offer);
    Task<> Withdraw(QString uuID);
    /// The time of an own offer is up: unless the server says that it was bought, the goods come back.
    Task<> HandleEndSale(QString uuID);
    /// Pays the price of a sold offer, once.
    void Claim(const QString& uuID);

private:
    void BuyItemProcess(const MarketplaceData& offer);
    void EndSale(const QString& uuID);
    void Forget(QString uuID);

    QStringList publishing_;
};

} // namespace corvana
