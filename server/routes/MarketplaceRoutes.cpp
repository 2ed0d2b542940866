/*
 * Runs the trade between players as a table of offers that move from open to sold or removed.
 * Publishing adds an open row; listing shows other players' open offers that have not ended;
 * buying marks one as sold and sends the seller a chat notice. Sellers can also ask for their sold
 * offers, and find out on removal that an offer has gone. Rows outlive the trade, because later
 * answers to the seller are read from them.
 */
#include "base/Record.h"
#include "server/ChatItem.h"
#include "server/LocalServer.h"
#include "server/Paging.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

constexpr int MaxOfferIdLength = 64;

/// The entries of the game's filter list; those not named here show everything.
enum OfferFilter { FirstClass = 1, LastClass = 5, FirstType = 7, LastType = 11, OtherTypes = 12 };

/// The seller as others see them everywhere, whatever name the offer claims. ?8 is the account name's start.
const Sql SellerName("COALESCE(players.userName, ?8 || offers.userID)");

// Turns the game's sort key into SQL through a fixed list, so the request's text itself never
// becomes part of the query. An unknown or missing key sorts by itemClass.
Sql OfferSortColumn(const QString& key)
{
    // Sorting by userName uses the name that is displayed, not the one stored with the offer, and
    // so needs the same ?8 and the join with players.
    static const std::map<QString, Sql> columns{
        {"type", "type"},
        {"id", "itemID"},
        {"userName", SellerName + "COLLATE NOCASE"},
        {"itemValue", "itemValue"},
        {"priceValue", "priceValue"},
        {"dateTime", "endTime"},
    };
    const auto found = columns.find(key);
    return found == columns.end() ? Sql("itemClass") : found->second;
}

Reply ListOffers(LocalServer& server, const Request& request)
{
    const int filter = request.Int("rB");
    // Maps the one filter number onto a class or a type. 3 gives class 2 and no type; 9 gives no
    // class and type 2; 12 gives neither, but sets ?5, which leaves types from 5 up. 0 gives
    // neither and filters nothing.
    const auto within = [filter](int first, int last) {
        return filter >= first && filter <= last ? std::optional(filter - first) : std::nullopt;
    };
    // A bound NULL switches a filter off: COALESCE(NULL, type) is the column itself, and type =
    // type holds for each row because the column is NOT NULL. The parameters are numbered since ?8
    // can occur twice, in the selected name and in the sort. ID as the last sort key gives equal
    // rows a fixed order, so that they do not wander between pages.
    const Sql query = Sql("SELECT ID, uuID, itemID, priceID,") + SellerName +
                      R"(AS userName, offers.userID, COALESCE(image, 0) AS imageID,
            itemValue, itemStars, priceValue, princeStars, NULL AS dateTime, itemClass, type, endTime AS createTime
        FROM offers LEFT JOIN players USING (userID)
        WHERE state = 'open' AND endTime > ?1 AND offers.userID <> ?2
            AND itemClass = COALESCE(?3, itemClass) AND type = COALESCE(?4, type) AND (type >= 5 OR NOT ?5)
        ORDER BY)" + OfferSortColumn(request.OptionalText("sB")) +
                      (request.Flag("sU") ? Sql("ASC") : Sql("DESC")) + ", ID LIMIT ?6 OFFSET ?7";
    // The values follow the numbers ?1 to ?8, so a new one has to match its place in the query.
    const std::vector<Row> rows =
        server.GetStore().Query(query, server.Now().ToUnixSeconds(), request.UserId("myID"),
                                within(FirstClass, LastClass), within(FirstType, LastType), filter == OtherTypes,
                                Paging::Size, Paging::Offset(request), Players::AccountName(""));

    // The query yields dateTime as NULL; it is filled here with the end time as text, while
    // createTime carries the same moment in seconds.
    Json offers = Json::Array();
    for (const Row& row : rows)
        offers.Append(row.ToJson().Set("dateTime", DateTime::FromUnixSeconds(row.Long("createTime")).ToString()));
    return Reply::Bare(offers);
}

/// Nothing for an amount that a backpack could not take.
std::optional<int> OfferAmount(const Request& offer, const QString& name)
{
    // The amount may come in scientific notation, so it is parsed as a decimal first: 1.5e3
    // becomes 1500, while 1.5 is not whole and 3e9 exceeds 2147483647. The range is checked before
    // ToInt, which therefore gets nothing that an int cannot hold.
    const std::optional<Decimal> amount = Decimal::ParseScientific(offer.NumberText(name));
    if (!amount || !amount->IsWhole() || *amount < 1 || *amount > std::numeric_limits<int>::max())
        return std::nullopt;
    return amount->ToInt();
}

// An id of 0 cannot be mistaken for a stored offer, since SQLite numbers the rows of this table
// from 1.
Reply RefuseOffer(const QString& reason)
{
    return Reply::Bare(Json::Object({{"id", 0}, {"errors", reason}}));
}

// Expects the request already unscrambled, and takes the seller's ID from it too. The row starts
// as open through the column's default.
Reply PublishOffer(Store& store, const Request& offer)
{
    const QString uuID = offer.Text("uuID", MaxOfferIdLength);
    const std::optional<int> itemValue = OfferAmount(offer, "itemValue");
    const std::optional<int> priceValue = OfferAmount(offer, "priceValue");
    if (!itemValue || !priceValue)
        return RefuseOffer("An amount is out of range.");
    // Looking first turns a repeated upload into an answer instead of a broken UNIQUE constraint.
    // Sold and removed offers keep their rows, so their uuID stays taken as well.
    if (store.First("SELECT 1 FROM offers WHERE uuID = ?", uuID))
        return RefuseOffer("This offer exists already.");

    // What the game sends as createTime is stored as endTime, the moment the offer runs out, and
    // ListOffers returns it under createTime again. Its upper bound keeps it within what DateTime
    // can represent.
    const qint64 id = store.Insert(
        R"(INSERT INTO offers (uuID, userID, userName, itemID, itemValue, itemStars, itemClass, type,
            priceID, priceValue, princeStars, endTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
        uuID, offer.UserId(), offer.OptionalText("userName"), offer.Int("itemID"), itemValue, offer.Int("itemStars", 0),
        offer.Int("itemClass"), offer.Int("type"), offer.Int("priceID"), priceValue, offer.Int("princeStars", 0),
        offer.Long("createTime", 0, DateTime::MaxValue().ToUnixSeconds()));
    return Reply::Bare(Json::Object({{"id", id}}));
}

Reply TransferReply(const QString& status, const QString& message = "")
{
    return Reply::Bare(Json::Object({{"Status", status}, {"Message", message}}));
}

// Unknown, ended, already sold and own offers all get the same refusal. Once an offer is marked as
// sold, a later buyer no longer finds it open.
Reply BuyOffer(LocalServer& server, const QString& uuID, const QString& buyerId)
{
    const qint64 now = server.Now().ToUnixSeconds();
    // The same conditions as in ListOffers: an offer whose endTime equals now is neither listed
    // nor sold.
    const std::optional<Row> offer = server.GetStore().First(
        "SELECT userID FROM offers WHERE uuID = ? AND state = 'open' AND endTime > ? AND userID <> ?", uuID, now,
        buyerId);
    if (!offer)
        return TransferReply("error", "This offer cannot be bought.");
    // The sale is kept in the row itself, so ListSales can report it even if the seller misses the
    // notice below.
    server.GetStore().Execute("UPDATE offers SET state = 'sold', buyerID = ? WHERE uuID = ?", buyerId, uuID);

    // The seller's game takes recipientID for the buyer.
    const ChatItem notice{.user = Players::Card(server, buyerId),
                          .message = uuID,
                          .createTime = now,
                          .recipientID = buyerId,
                          .msgType = ChatItem::SoldNotice,
                          .type = ChatItem::Private};
    server.Chat().SendTo(offer->Text("userID"), ToJson(notice));
    return TransferReply("success");
}

// The end time is not checked, so a seller can take back an offer that has run out. A sold offer
// stays sold, and the message then carries the buyer's name. Removing an offer twice succeeds both
// times.
Reply RemoveOffer(Store& store, const QString& uuID, const QString& sellerId)
{
    const std::optional<Row> offer = store.First(
        R"(SELECT state, COALESCE(players.userName, '') AS buyerName
            FROM offers LEFT JOIN players ON players.userID = buyerID WHERE uuID = ? AND offers.userID = ?)",
        uuID, sellerId);
    if (!offer)
        return TransferReply("error", "You have no such offer.");
    if (offer->Text("state") == "sold")
        return TransferReply("sold", offer->Text("buyerName"));
    store.Execute("UPDATE offers SET state = 'removed' WHERE uuID = ?", uuID);
    return TransferReply("success");
}

/// All of them every time, since a game never says which it has claimed.
Reply ListSales(Store& store, const QString& sellerId)
{
    // buyerName is empty if the buyer has no profile or has deleted the account, but the sale is
    // still listed.
    const Json sold = store.QueryJson(
        R"(SELECT uuID AS UUID, COALESCE(players.userName, '') AS buyerName, buyerID
            FROM offers LEFT JOIN players ON players.userID = buyerID WHERE offers.userID = ? AND state = 'sold')",
        sellerId);
    // With no sales the answer has no "sold" entry at all, just "empty" as its error.
    if (sold.Size() == 0)
        return Reply::Bare(Json::Object({{"errors", "empty"}}));
    return Reply::Bare(Json::Object({{"sold", sold}, {"errors", ""}}));
}

} // namespace

void AddMarketplaceRoutes(LocalServer& server)
{
    // The server only decides who gets an offer; the two games move the goods. state is open, sold or removed.
    Store& store = server.GetStore();
    store.Execute(R"(CREATE TABLE IF NOT EXISTS offers (
        ID INTEGER PRIMARY KEY AUTOINCREMENT, uuID TEXT NOT NULL UNIQUE, userID TEXT NOT NULL, userName TEXT NOT NULL,
        itemID INTEGER NOT NULL, itemValue INTEGER NOT NULL, itemStars INTEGER NOT NULL, itemClass INTEGER NOT NULL,
        type INTEGER NOT NULL, priceID INTEGER NOT NULL, priceValue INTEGER NOT NULL, princeStars INTEGER NOT NULL,
        endTime INTEGER NOT NULL, state TEXT NOT NULL DEFAULT 'open', buyerID TEXT NOT NULL DEFAULT ''))");
    store.Execute("CREATE INDEX IF NOT EXISTS offersBySeller ON offers (userID)");
    // Suits ListOffers: state is compared for equality and endTime as a range, so the equality has
    // to come first in the index.
    store.Execute("CREATE INDEX IF NOT EXISTS offersByState ON offers (state, endTime)");
    server.OnDeleteAccount("DELETE FROM offers WHERE userID = ?1");
    // A buyer's sold offers belong to their sellers, who still have to learn of the sale, so just
    // the ID is blanked here.
    server.OnDeleteAccount("UPDATE offers SET buyerID = '' WHERE buyerID = ?1");

    server.Get("v1/Marketplace/GetSellItem.php",
               [&server](const Request& request) { return ListOffers(server, request); });
    // This is the one route here whose body is scrambled; the others read the request directly.
    server.Post("v1/Marketplace/SetSellItem.php",
                [&store](const Request& request) { return PublishOffer(store, request.Scrambled()); });
    server.Post("v1/Marketplace/BuyItem.php",
                [&server](const Request& request) { return BuyOffer(server, request.Text("uuID"), request.UserId()); });
    server.Post("v1/Marketplace/RemovingSoldItem.php", [&store](const Request& request) {
        return RemoveOffer(store, request.Text("uuID"), request.UserId());
    });
    server.Post("v1/Marketplace/CheckIfSold.php",
                [&store](const Request& request) { return ListSales(store, request.UserId()); });
}

} // namespace corvana::server
