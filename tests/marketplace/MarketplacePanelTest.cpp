/*
 * Drives the marketplace panel through its buttons and checks what it lists, asks the server and
 * saves. Other players fill the server with offers or a script answers in its place; the test then
 * clicks, lets time pass and compares the rows, the last query or the saved game. Held replies let
 * a page arrive after the list has moved on. Restart reloads the game, so checks after it are made
 * on saved data.
 */
#include "MarketplaceFixture.h"
#include "economy/shortage/ViewNotEnough.h"
#include "marketplace/list/ViewOpenShop.h"

namespace corvana {

namespace {

class MarketplacePanel : public MarketplaceFixture {
protected:
    static int ListedOffers()
    {
        const auto* download = Panel<OpenOnlineShop>()->property("download").value<OnlineShopDownload*>();
        return download->property("rows").value<RowModel*>()->Count();
    }

    std::string LastQuery()
    {
        // The player's id is replaced by "me" to make the query comparable with a fixed text.
        return RequestsTo(ListPath).back().Url().query().replace(GameData.userID, "me").toStdString();
    }
};

TEST_F(MarketplacePanel, OffersAreFoundByPagingFilterAndOrder)
{
    StartTrader();
    OtherPlayer bob(Server(), "Bob the Bold");
    OtherPlayer mira(Server(), "Mira");
    Offer(bob, OfferOf(EpicSword, 1, 4, Rubies, 120));
    Offer(mira, OfferOf(3018, 1, 2, Money, 2'500'000));
    Offer(mira, OfferOf(3103, 3, 0, Meat, 900));
    Offer(bob, OfferOf(5003, 250, 0, 1015, 30));
    // Adds 21 offers to the four above, 25 in all, which is more than the first page of 20. Prices
    // fall from 4900 for one unit to 2900 for 21, so the order by price can be told apart.
    for (int count = 1; count <= 21; ++count)
        Offer(mira, OfferOf(RareSword, count, 0, Money, 5000 - 100 * count));
    OpenMarket();
    Pass(0.6);
    EXPECT_EQ(LastQuery(), "offset=0&sortBy=&myID=me&sB=itemClass&sU=True&rB=0");
    EXPECT_EQ(ListedOffers(), 20);
    // Scrolling near the end fetches the second page, which brings the remaining five.
    Scroll("offers", 40);
    Pass(1);
    EXPECT_EQ(ListedOffers(), 25);

    Click("gear");
    Pass(0.4);
    Click("direction");
    Click("OpenOnlineShop/confirm");
    Pass(0.6);
    Screenshot();

    Click("gear");
    Pass(0.4);
    // Several filters are chosen before the confirmation, and the last one counts: option 2,
    // picked again below, is sent as rB=2.
    Choose("filter", 2);
    Choose("filter", 6);
    Choose("order", 5);
    Click("filter");
    Screenshot("OpenOnlineShop-filter");
    Click("option2");
    Click("OpenOnlineShop/confirm");
    Pass(0.6);
    EXPECT_EQ(LastQuery(), "offset=0&sortBy=&myID=me&sB=priceValue&sU=False&rB=2");
    // With falling prices the first row is the offer of one sword, at 5000 - 100 * 1.
    EXPECT_TRUE(TextOf("offer[0]").contains("x4,900"));

    // The offers run for eight hours, so the jump ends them all and the open list has to drop them
    // by itself.
    JumpClock(8 * 3600);
    Skip(7);
    EXPECT_EQ(ListedOffers(), 0);
}

TEST_F(MarketplacePanel, TheListRecoversFromErrorsAndIgnoresStalePages)
{
    StartTrader();
    ViewOpenShop button;
    button.HandleOpen();
    Settle();
    EXPECT_TRUE(TextOf("statusText").contains("No offers"));

    // A first page arrives, and the request for the next one fails.
    const QByteArray page = ToJsonText(std::vector{OfferOf(MeatPack, 1, 0, Money, 5)}).toUtf8();
    Script(ListPath, [&](HttpExchange& exchange) {
        exchange.Answer(HttpReply::Answer(200, exchange.Request.Value("offset") == "0" ? page : "{"));
    });
    for (int reload = 0; reload < 2; ++reload) {
        Click("reload");
        WaitFor([&] { return Shows("errorIcon"); });
        // The row of the first page stays in place despite the error, and the second reload
        // replaces it instead of adding another.
        EXPECT_EQ(ListedOffers(), 1);
    }

    const HeldReplies stalePage = HoldReplies(ListPath);
    Click("reload");
    OtherPlayer bob(Server(), "Bob");
    Offer(bob, OfferOf(EpicSword, 1, 1, Money, 5));
    // Later requests get through from here on, while the one already held stays unanswered.
    stalePage.StopHolding();
    Click("OpenOnlineShop/tab1");
    Click("OpenOnlineShop/tab0");
    // The old page arrives after the tabs have asked for a new list. Its offer differs from Bob's,
    // so adding it would make two rows.
    stalePage.Answer(HttpReply::Answer(200, page));
    Pass(0.3);
    EXPECT_EQ(ListedOffers(), 1);
    EXPECT_FALSE(Shows("statusText"));

    // The same button closes the panel when it is open.
    button.HandleOpen();
    Settle();
    EXPECT_FALSE(Panel<OpenOnlineShop>());
}

TEST_F(MarketplacePanel, SlotsAndDurationsUnlockForRubies)
{
    StartTrader();
    // Exactly enough for the second slot and the third duration, which leaves the 0 checked after
    // the restart.
    Wallet().SetRubies(55);
    OpenSellTab();
    EXPECT_FALSE(Shows("slot3"));
    Screenshot("OpenOnlineShop-new");
    Click("slot2/unlock");
    Pass(0.5);
    EXPECT_TRUE(Shows("slot3/unlock"));

    Click("slot2/free");
    Screenshot("ViewOnlineSellItem-empty");
    Click("Toggle_4/lock");
    Screenshot();
    Click("ViewUnlockBox/unlock");
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 200);
    Click("ViewNotEnough/close");
    Click("Toggle_3/lock");
    Click("ViewUnlockBox/unlock");
    Click("Toggle_3");
    EXPECT_FALSE(Shows("Toggle_3/lock"));
    Pick("goods", MeatPack, "3");
    Pick("asked", Money, "x");
    Click("asked/plus");
    EXPECT_TRUE(TextOf("asked").contains("10000000"));
    Screenshot();
    Click("ViewOnlineSellItem/sell");

    Restart();
    EXPECT_EQ(Wallet().Rubies(), 0);
    // Unlocked slots are saved as 2, the next one that can be unlocked as 1, and the hidden ones
    // behind it as 0.
    EXPECT_EQ(GameData.sellSlot, (std::vector{2, 2, 1, 0, 0, 0}));
    // Toggle_3 is the entry at index 2, and the sword seller's choice of it gives the offer 24
    // hours.
    EXPECT_EQ(GameData.SellTimeB, (std::vector{1, 0, 1, 0, 0}));
    EXPECT_NEAR((Bag().itemsToSell.at(0).EndTime - Clock::UtcNow()).TotalHours(), 24, 0.1);
}

TEST_F(MarketplacePanel, ThePickerListsOnlyWhatMayBeTraded)
{
    constexpr int Egg = 3100;
    constexpr int Ticket = 8001;
    StartTrader();
    Bag().Add(nullptr, RareSword, 0, 1);
    // A sword that a hero holds may not be sold, so this one has to be absent from the lists
    // below.
    Bag().itemsInBackpack.back()->HerosID = 1;
    Bag().Add(nullptr, Egg, 2, 0);
    Bag().Add(nullptr, Ticket, 2, 0);
    const auto listed = [] {
        std::vector<int> ids;
        for (const BackpackVirtual* cell : PickerCells())
            ids.push_back(cell->item->ID);
        return ids;
    };
    OpenSellTab();
    Click("slot1/free");
    Click("goods/pick");
    EXPECT_EQ(listed(), (std::vector{Egg, MeatPack, EpicSword}));
    Choose("order", 0);
    Click("direction");
    EXPECT_EQ(listed(), (std::vector{MeatPack, Egg, EpicSword}));
    // The filters leave one item each, which shows that a new filter replaces the one before.
    for (const auto& [filter, id] : {std::pair{2, MeatPack}, {8, EpicSword}, {6, EpicSword}, {13, MeatPack}}) {
        Choose("filter", filter);
        EXPECT_EQ(listed(), std::vector{id}) << filter;
    }
    // The last filter left the meat packs as the single cell, which become the goods. The asked
    // side then lists things that the player need not own, but still no ticket.
    Click("cell");
    Click("asked/pick");
    Screenshot();
    EXPECT_THAT(listed(), testing::IsSupersetOf({Money, Meat, Rubies}));
    EXPECT_THAT(listed(), testing::Not(testing::Contains(Ticket)));
}

} // namespace

} // namespace corvana
