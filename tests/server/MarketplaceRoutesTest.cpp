/*
 * Sends requests to the marketplace routes to check how offers are published, listed, bought,
 * removed and reported as sold. Offers are Ann's unless a test replaces the seller, and lists are
 * fetched as Bob, whose own offers are left out. The helpers cut replies down to short text, such
 * as the offers' ids in listed order, so that one comparison covers both choice and order. Tests
 * move the fixture's clock, now, forward to let offers run out, and one restarts the server to
 * show that a sale is stored.
 */
#include "ServerFixture.h"

namespace corvana::server {

namespace {

class MarketplaceRoutes : public ServerFixture {
protected:
    /// An offer of Ann's for one hour, with some of its values replaced.
    Json Publish(const QString& uuID, const Json& changes = Json::Object())
    {
        Json offer = Json::Parse(R"({"itemID":1,"priceID":9000,"userName":"Ann","itemValue":5.0,"itemStars":0,
                                     "priceValue":10.0,"princeStars":0,"itemClass":0,"type":0})")
                         .value();
        // createTime carries the moment at which the offer runs out, here an hour ahead, not the
        // moment it was made.
        offer.Set("uuID", uuID).Set("userID", Ann).Set("createTime", now.AddHours(1).ToUnixSeconds());
        // The changes go in last, so they can replace the seller as well.
        for (const QString& key : changes.Keys())
            offer.Set(key, changes[key]);
        return Ask(Post("v1/Marketplace/SetSellItem.php").Field("data", Scrambled(offer)));
    }

    std::string List(const QString& key = "7", bool ascending = true, int filter = 0, int offset = 0)
    {
        HttpRequest request = Get("v1/Marketplace/GetSellItem.php");
        request.Query("offset", offset).Query("myID", Bob).Query("sB", key).Query("sU", ascending).Query("rB", filter);
        const Json offers = Ask(request);
        // A reply that is no array fails here, so an expected "" means an empty list and not an
        // error.
        EXPECT_TRUE(offers.IsArray());
        QString ids;
        for (const Json& offer : offers.Items())
            ids += offer["uuID"].ToString();
        return ids.toStdString();
    }

    // Only builds the request, so that a test can send one and wait, or have many under way before
    // it awaits the first.
    HttpRequest Transfer(const QString& action, const QString& uuID, const QString& userId)
    {
        return Post("v1/Marketplace/" + action + ".php").Field("uuID", uuID).Field("userID", userId);
    }

    std::string Buy(const QString& uuID, const QString& userId)
    {
        return Ask(Transfer("BuyItem", uuID, userId))["Status"].ToString().toStdString();
    }

    std::string Remove(const QString& uuID, const QString& userId)
    {
        return Ask(Transfer("RemovingSoldItem", uuID, userId))["Status"].ToString().toStdString();
    }

    Json Sales() { return Ask(Post("v1/Marketplace/CheckIfSold.php").Field("userID", Ann)); }
};

TEST_F(MarketplaceRoutes, FiltersSortsAndLeavesOutOwnOffersBeforePaging)
{
    // Bob's offers come first in order of publishing. If they were dropped only after paging, the
    // offset of 2 below would land among them instead of on c.
    for (int own = 0; own < 20; ++own)
        Publish(QString::number(own), Json::Object({{"userID", Bob}}));
    // The prices 9, 100 and 20 tell the two ways of sorting apart: as numbers they give a, c, b,
    // as text b, c, a.
    Publish("a", Json::Object({{"itemClass", 2}, {"type", 1}, {"priceValue", 9}, {"itemID", 109}}));
    Publish("b", Json::Object({{"itemClass", 1}, {"type", 7}, {"priceValue", 100}, {"itemID", 3101}}));
    Publish("c", Json::Object({{"itemClass", 1}, {"type", 5}, {"priceValue", 20}, {"itemID", 4002}}));

    // Offers that tie stay in order of publishing, even when descending: by itemClass, a with 2
    // leads, then b and c with 1 each.
    for (const auto& [key, ascending, filter, expected] : {std::tuple{"7", true, 13, "bca"},
                                                           {"itemClass", false, 0, "abc"},
                                                           {"priceValue", true, 0, "acb"},
                                                           {"id", false, 0, "cba"},
                                                           {"type", true, 2, "cb"},
                                                           {"userName", true, 8, "a"},
                                                           {"dateTime", true, 12, "bc"},
                                                           {"ID; DROP TABLE offers", true, 1, ""}})
        EXPECT_EQ(List(key, ascending, filter), expected) << key;
    EXPECT_EQ(List("id", true, 0, 2), "c");
    // The clock now equals createTime exactly, and at that moment an offer is already gone from
    // the list.
    now = now.AddHours(1);
    EXPECT_EQ(List(), "");
}

TEST_F(MarketplaceRoutes, RefusesARepeatAndAmountsThatNoBackpackTakes)
{
    EXPECT_EQ(Publish("a")["id"].ToInt(), 1);
    EXPECT_TRUE(Publish("a").Contains("errors"));
    for (const char* side : {"itemValue", "priceValue"}) {
        // The last amount is one more than a signed 32-bit integer holds.
        for (const Decimal amount : {0_m, -1_m, 1.5_m, 2'147'483'648_m})
            EXPECT_TRUE(Publish("b", Json::Object({{side, amount}})).Contains("errors")) << side << amount;
    }
    // The repeat added no second a, and none of the refused amounts left a b behind.
    EXPECT_EQ(List(), "a");
}

TEST_F(MarketplaceRoutes, AnOfferIsListedUnderItsSellersOwnName)
{
    SetProfile(Ann, "Mallory");
    Publish("a", Json::Object({{"userName", "admin"}}));
    Publish("b", Json::Object({{"userName", "Bob"}, {"userID", "CAR0000000000003"}}));
    Publish("c", Json::Object({{"userName", "Zed"}, {"userID", "DAN0000000000004"}}));
    SetProfile("DAN0000000000004", "Aaron");

    // The order ignores case: by character codes, "Mallory" would come before
    // "g-CAR0000000000003".
    const auto sellers = [this](const QString& order) {
        HttpRequest request = Get("v1/Marketplace/GetSellItem.php");
        request.Query("offset", 0).Query("myID", Bob).Query("sB", order).Query("sU", true).Query("rB", 0);
        const Json offers = Ask(request);
        QStringList names;
        for (const Json& offer : offers.Items())
            names << offer["userName"].ToString();
        return names.join(", ").toStdString();
    };
    // A seller with no profile yet is shown by the name that the server will give them.
    EXPECT_EQ(sellers("userName"), "Aaron, g-CAR0000000000003, Mallory");
    // No offer is published again, so the new name shows that names are looked up when the list is
    // made.
    SetProfile(Ann, "Ann");
    EXPECT_EQ(sellers("userName"), "Aaron, Ann, g-CAR0000000000003");
}

TEST_F(MarketplaceRoutes, OfManyRacingBuyersOneWinsAndTheSellerIsTold)
{
    Publish("a");
    EXPECT_EQ(Sales()["errors"], Json("empty"));
    // The seller must be in the chat before the race, to have a socket on which the news of the
    // sale can arrive.
    const auto seller = JoinChat(Ann);
    // Pads the number to 11 digits, so that index 3 gives BUYER00000000003, 16 characters like
    // Ann's id.
    const auto buyerId = [](std::size_t index) { return QString("BUYER%1").arg(index, 11, 10, QChar('0')); };
    std::vector<Task<HttpReply>> race;
    for (std::size_t buyer = 0; buyer < 12; ++buyer)
        race.push_back(Http::Send(Transfer("BuyItem", "a", buyerId(buyer))));
    QStringList winners;
    for (std::size_t buyer = 0; buyer < race.size(); ++buyer) {
        if (Await(race[buyer]).Body.contains("success"))
            winners.append(buyerId(buyer));
    }
    // Stops the test here unless there is exactly one winner, since winners[0] is read below.
    ASSERT_EQ(winners.size(), 1);
    ASSERT_TRUE(HasReceived(*seller, 1));
    EXPECT_EQ(seller->received[0]["msgType"].ToInt(), 300);
    EXPECT_EQ(seller->received[0]["recipientID"], Json(winners[0]));

    // The buyer gets a name only after the sale, so the name in the report cannot have been stored
    // with the purchase.
    SetProfile(winners[0], "Winner");
    Restart();
    EXPECT_EQ(Sales()["sold"][0], Json::Object({{"UUID", "a"}, {"buyerName", "Winner"}, {"buyerID", winners[0]}}));
    EXPECT_EQ(Ask(Transfer("RemovingSoldItem", "a", Ann)), Json::Object({{"Status", "sold"}, {"Message", "Winner"}}));
}

TEST_F(MarketplaceRoutes, AnOfferThatWasWithdrawnOrHasRunOutCannotBeBought)
{
    Publish("a");
    Publish("b");
    EXPECT_EQ(Buy("a", Ann), "error");
    EXPECT_EQ(Remove("a", Bob), "error");
    EXPECT_EQ(Remove("a", Ann), "success");
    // Removing an offer twice succeeds both times, so a repeated request does no harm.
    EXPECT_EQ(Remove("a", Ann), "success");
    EXPECT_EQ(Buy("a", Bob), "error");
    now = now.AddHours(1);
    EXPECT_EQ(Buy("b", Bob), "error");
    // An offer that has run out can no longer be bought, but its seller can still take it back.
    EXPECT_EQ(Remove("b", Ann), "success");
}

} // namespace

} // namespace corvana::server
