/*
 * Follows goods and prices through whole trades and checks that both sides end with the right
 * amounts, also when replies fail, come late or reach a changed account. Sales between two full
 * games switch installations, while shorter tests let an OtherPlayer act on the server directly.
 * Many amounts are checked again after Restart, which tells whether the save agrees with what was
 * shown. HoldReplies keeps a request open so that a test can look at the state between asking and
 * answering.
 */
#include "MarketplaceFixture.h"
#include "core/text/Language.h"
#include "marketplace/create/ViewOnlineSellItem.h"
#include "marketplace/offers/ViewConfirmOnlineBuy.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

namespace {

class Trade : public MarketplaceFixture {};

TEST_F(Trade, TwoGamesExchangeAStackAndASwordAndNothingIsLost)
{
    StartTrader("Ann");
    OpenSellTab();
    Click("slot2/unlock");
    Click("slot1/free");
    // Selling stays off until both the goods and the price are chosen.
    EXPECT_FALSE(IsEnabled("ViewOnlineSellItem/sell"));
    // The fraction is cut off: four packs leave the stack of ten, and six remain.
    Pick("goods", MeatPack, "4.5");
    Pick("asked", Rubies, "30");
    Click("ViewOnlineSellItem/sell");
    Click("slot2/free");
    // There is a single sword to sell, so the typed 7 comes down to one piece, as Bob's two swords
    // show later.
    Pick("goods", EpicSword, "7");
    Pick("asked", RareSword, "12");
    Click("ViewOnlineSellItem/sell");
    EXPECT_TRUE(TextOf("slot2/offer").contains("#2"));
    EXPECT_EQ(Units(MeatPack), 6);
    EXPECT_EQ(Pieces(EpicSword, 3), 0);

    SwitchInstallation("b");
    // The tag in the name checks that a name is shown as plain text; Ann has to read it letter for
    // letter.
    StartTrader("<b>Bob");
    Bag().Add(nullptr, RareSword, 0, 2);
    // Bob owns a rare sword with stars and also a stack of twelve. The price of twelve has to come
    // from the stack and leave the sword alone.
    Bag().Add(nullptr, RareSword, 12, 0);
    OpenMarket();
    Click("offer[1]");
    Screenshot();
    for (int purchase = 0; purchase < 2; ++purchase) {
        // The first offer is already open from the click above; the second round opens the one
        // that is left.
        if (purchase > 0)
            Click("offer");
        Click("ViewConfirmOnlineBuy/buy");
        ClaimRewards();
    }
    EXPECT_EQ(CountOf("offer"), 0);
    Restart();
    // Bob had ten packs and bought four, and paid 30 of his 100 rubies. The epic sword joins his
    // own to make two.
    EXPECT_EQ(Bag().FindStack(MeatPack)->Fragments.ToString(), "14");
    EXPECT_EQ(Pieces(EpicSword, 3), 2);
    EXPECT_EQ(Pieces(RareSword, 2), 1);
    EXPECT_EQ(Units(RareSword), 0);
    EXPECT_EQ(Wallet().Rubies(), 70);

    // Ann comes back long after the offers would have ended.
    SwitchInstallation("a");
    Clock::SetUtc(Clock::UtcNow().AddHours(9));
    Start();
    OpenSellTab();
    EXPECT_TRUE(TextOf("slot1/sold").contains("Sold to <b>Bob"));
    for (const QString slot : {"slot1", "slot2"}) {
        // The second click must not pay the sale again, which the amounts below would show.
        DoubleClick(slot + "/claim");
        ClaimRewards();
    }
    Restart();
    EXPECT_TRUE(Bag().itemsToSell.empty());
    EXPECT_EQ(Units(MeatPack), 6);
    EXPECT_EQ(Pieces(EpicSword, 3), 0);
    EXPECT_EQ(Units(RareSword), 12);
    EXPECT_EQ(Units(Rubies), 0);
    // The second slot cost 5 of the 100 rubies and the packs brought 30, so 125 are left. The
    // backpack holds no rubies, since they are paid into the wallet.
    EXPECT_EQ(Wallet().Rubies(), 125);
}

TEST_F(Trade, ASellerWhoAsksRubiesIsPaidThemIntoTheWallet)
{
    StartTrader("Ann");
    Bag().Add(nullptr, RareSword, 3, 0);
    // Earlier claims left rubies in the backpack; they stay there, as a save holds them.
    Bag().Add(nullptr, Rubies, 5, 0);
    OpenSellTab();
    Click("slot1/free");
    Pick("goods", RareSword, "3");
    Pick("asked", Rubies, "28");
    Click("ViewOnlineSellItem/sell");
    EXPECT_EQ(Units(RareSword), 0);

    SwitchInstallation("b");
    StartTrader("Bob");
    OpenMarket();
    Click("offer");
    Click("ViewConfirmOnlineBuy/buy");
    ClaimRewards();
    // Runs before and after the restart, so the same amounts are checked in the running game and
    // in its save.
    const auto bobsBelongings = [] {
        EXPECT_EQ(Wallet().Rubies(), 72);
        EXPECT_EQ(Units(RareSword), 3);
    };
    bobsBelongings();
    Restart();
    bobsBelongings();

    SwitchInstallation("a");
    Start();
    OpenSellTab();
    Click("slot1/claim");
    Pass(1.1);
    Screenshot("ViewRewardList-sold-for-rubies");
    EXPECT_EQ(TextOf("largeCard"), "Ruby | 28");
    Click("ViewRewardList/claim");
    const auto annsBelongings = [this] {
        // The 28 rubies join the 100 in the wallet, and the five in the backpack stay out of the
        // sum.
        EXPECT_EQ(Wallet().Rubies(), 128);
        EXPECT_EQ(TextOf("rubies"), "128");
        EXPECT_EQ(Units(Rubies), 5);
        EXPECT_TRUE(Bag().itemsToSell.empty());
    };
    annsBelongings();
    Restart();
    annsBelongings();
}

TEST_F(Trade, TheSellerHearsOfASaleAtOnce)
{
    StartTrader();
    GameData.sellSlot = {2, 2, 2, 0, 0, 0};
    const QString first = OfferPacks(2);
    const QString second = OfferPacks(3);
    OtherPlayer bob(Server(), "Bob the Bold");
    Buy(bob, first);
    // The sale is counted while no panel is open. Opening the sell tab marks it as seen and sets
    // the counter back to zero.
    WaitFor([] { return GameData.marketCount == 1; });
    OpenSellTab();
    EXPECT_EQ(GameData.marketCount, 0);
    Screenshot("OpenOnlineShop-sell");

    Buy(bob, second);
    // With the tab open, the second slot turns to sold without a reload.
    WaitFor([&] { return Shows("slot2/sold"); });
    JumpClock(9 * 3600);
    Skip(6);
    // A sold offer does not run out: nine hours later the game has not asked the server to remove
    // one.
    EXPECT_TRUE(RequestsTo(RemovePath).empty());
    Click("slot2/claim");
    ClaimRewards();
    // One of the two sales is claimed, for 40 meat. The goods of both are gone, 10 - 2 - 3 = 5.
    EXPECT_EQ(Wallet().Meat(), 40);
    EXPECT_EQ(Units(MeatPack), 5);
    EXPECT_TRUE(Shows("slot2/free"));
}

TEST_F(Trade, WithdrawalAndExpiryReturnTheGoodsOnce)
{
    StartTrader();
    GameData.sellSlot = {2, 2, 1, 0, 0, 0};
    OfferPacks(4);
    OfferPacks(6);
    OpenSellTab();
    Click("slot1/offer");
    Screenshot();
    // The server refuses the removal, so the packs stay in the offer and the backpack stays empty.
    Script(RemovePath, 200, R"({"status":"error"})");
    Click("remove");
    EXPECT_TRUE(DismissMessage().contains("refused"));
    EXPECT_EQ(Units(MeatPack), 0);

    // Takes the scripted refusal away, so that the next removal succeeds.
    Script(RemovePath, {});
    Click("slot1/offer");
    // Clicking twice must return the four packs once and not make eight.
    DoubleClick("remove");
    EXPECT_EQ(Units(MeatPack), 4);

    const HeldReplies removal = HoldReplies(RemovePath);
    JumpClock(8 * 3600);
    Skip(6);
    // The offer has run out, but its six packs wait for the answer to the removal.
    EXPECT_EQ(Units(MeatPack), 4);
    // A lost connection does not keep the goods of an expired offer: the slot becomes free, and 4
    // + 6 packs are back after the restart.
    removal.Answer(HttpReply::NoConnection());
    Pass(0.5);
    DismissMessage();
    EXPECT_TRUE(Shows("slot2/free"));
    Restart();
    EXPECT_EQ(Units(MeatPack), 10);
    EXPECT_TRUE(Bag().itemsToSell.empty());
}

TEST_F(Trade, ASaleThatTheGameMissedIsPaidAndNotReturned)
{
    StartTrader();
    GameData.sellSlot = {2, 2, 1, 0, 0, 0};
    OtherPlayer bob(Server(), "Bob");
    // With the buyer blocked, the game takes no notice of his purchases, and both slots still look
    // like open offers.
    GameData.BlockUser.push_back(bob.Id());
    Buy(bob, OfferPacks(4));
    Buy(bob, OfferPacks(6));
    OpenSellTab();
    Click("slot1/offer");
    // Asking to withdraw is how the first sale comes to light: the offer turns to sold instead of
    // giving its packs back.
    Click("remove");
    EXPECT_TRUE(DismissMessage().contains("just been bought"));
    // The second sale comes to light when the offer runs out, this time without a message.
    JumpClock(8 * 3600);
    Skip(6);
    EXPECT_FALSE(Panel<MessageBox>());
    EXPECT_EQ(CountOf("sold"), 2);
    EXPECT_TRUE(TextOf("slot2/sold").contains("Bob"));
    EXPECT_EQ(Units(MeatPack), 0);
}

TEST_F(Trade, APurchaseTakesNothingUntilTheServerAgreesHoweverLate)
{
    StartTrader();
    OtherPlayer bob(Server(), "Bob");
    Offer(bob, OfferOf(55555, 1, 0, Rubies, 1));
    Offer(bob, OfferOf(MeatPack, 5, 0, Rubies, 100));
    OpenMarket();
    Click("offer[0]");
    // One ruby is affordable, so it is the item that keeps the button off.
    EXPECT_FALSE(IsEnabled("buy"));
    Click("ViewConfirmOnlineBuy/close");

    Script(BuyPath, 200, R"({"Status":"error"})");
    Click("offer[1]");
    Click("buy");
    EXPECT_FALSE(Panel<ViewConfirmOnlineBuy>());
    // The capital letter matters: "Success" is not the "success" that completes a purchase, and
    // the panel stays open with its button off, whereas the refusal before closed it.
    Script(BuyPath, 200, R"({"Status":"Success"})");
    Click("offer[1]");
    Click("buy");
    EXPECT_FALSE(IsEnabled("buy"));
    Click("ViewConfirmOnlineBuy/close");

    const HeldReplies purchase = HoldReplies(BuyPath);
    Click("offer[1]");
    Click("buy");
    purchase.Await();
    // The panel may not be closed while the answer is awaited. The close button comes back between
    // nine and eleven seconds later, with nothing paid or received yet.
    Panel<ViewConfirmOnlineBuy>()->Close();
    Skip(9);
    EXPECT_FALSE(Shows("ViewConfirmOnlineBuy/close"));
    Skip(2);
    Click("ViewConfirmOnlineBuy/close");
    EXPECT_EQ(Wallet().Rubies(), 100);
    EXPECT_EQ(Units(MeatPack), 10);

    // The answer comes after the panel was closed and still completes the purchase: 100 rubies go
    // and five packs come.
    purchase.Answer(HttpReply::Answer(200, R"({"Status":"success"})"));
    Pass(0.5);
    ClaimRewards();
    EXPECT_EQ(Wallet().Rubies(), 0);
    EXPECT_EQ(Units(MeatPack), 15);
    EXPECT_EQ(CountOf("offer"), 1);
}

TEST_F(Trade, WhenTheLastOfferIsGoneTheListSaysSo)
{
    StartTrader();
    OtherPlayer bob(Server(), "Bob");
    // The two counts give the offers different ids. Both end after 40 seconds, and the end is
    // written to both time fields so that they agree.
    for (const int count : {5, 2}) {
        MarketplaceData soon = OfferOf(MeatPack, count, 0, Rubies, 10);
        soon.dateTime = Clock::UtcNow().AddSeconds(40);
        soon.createTime = soon.dateTime.ToUnixSeconds();
        Offer(bob, soon);
    }
    OpenMarket();
    ASSERT_EQ(CountOf("offer"), 2);

    Click("offer[0]");
    Click("ViewConfirmOnlineBuy/buy");
    ClaimRewards();
    EXPECT_EQ(CountOf("offer"), 1);
    // One offer is left after the purchase, so the text for an empty shop must not show yet.
    EXPECT_FALSE(ShowsText(Language::Load("OnlineShop.ShopEmpty")));

    // Fifty seconds pass the end of the remaining offer, and the open list has to empty itself.
    Skip(50, 0.5);
    EXPECT_EQ(CountOf("offer"), 0) << "the other one has run out";
    EXPECT_TRUE(ShowsText(Language::Load("OnlineShop.ShopEmpty")));
    EXPECT_TRUE(Shows("OpenOnlineShop/reload"));
    Screenshot("OpenOnlineShop-allGone");
}

TEST_F(Trade, AnOfferThatNoBackpackCouldHoldCannotBeBought)
{
    StartTrader();
    // The offers ask for a stack of no units, a stack with stars, and a price below zero. The
    // prices in rubies are affordable, so the button is off because of the offers themselves.
    const std::vector offers{OfferOf(MeatPack, 0, 0, Rubies, 1), OfferOf(MeatPack, 1, 3, Rubies, 1),
                             OfferOf(EpicSword, 1, 1, MeatPack, -5)};
    Script(ListPath, [&](HttpExchange& exchange) {
        exchange.Answer(
            HttpReply::Answer(200, exchange.Request.Value("offset") == "0" ? ToJsonText(offers).toUtf8() : "[]"));
    });
    OpenMarket();
    for (int index = 0; index < std::ssize(offers); ++index) {
        Click(QString("offer[%1]").arg(index));
        EXPECT_FALSE(IsEnabled("buy")) << index;
        Click("ViewConfirmOnlineBuy/close");
    }
}

TEST_F(Trade, ALateReplyDoesNotReachAnotherAccount)
{
    StartTrader();
    MarketplaceData offer = OfferOf(MeatPack, 5, 0, Rubies, 30);
    offer.userID = GameData.userID;
    const HeldReplies purchase = HoldReplies(BuyPath);
    // The calls are not awaited, since their answers are held; the short pass lets the requests go
    // out.
    TradeDesk::Instance->Buy(offer);
    Pass(0.1);
    const HeldReplies offering = HoldReplies(SellPath);
    TradeDesk::Instance->Publish(offer, Bag().FindStack(MeatPack));
    Pass(0.1);
    purchase.Await();
    offering.Await();

    // The account changes while both requests are open. The late replies may neither take the 30
    // rubies nor add an offer to the new account.
    GameData.userID = "somebody else";
    purchase.Answer(HttpReply::Answer(200, R"({"Status":"success"})"));
    offering.Answer(HttpReply::Answer(200, R"({"id":57})"));
    Pass(0.1);
    EXPECT_EQ(Wallet().Rubies(), 100);
    EXPECT_TRUE(Bag().itemsToSell.empty());
}

TEST_F(Trade, ASlowOfferKeepsItsSlotAndItsGoodsUntilItIsAnswered)
{
    StartTrader();
    OpenSellTab();
    Click("slot1/free");
    // More than the ten packs there are, so the offer takes the whole stack, which is empty at the
    // end.
    Pick("goods", MeatPack, "50");
    Pick("asked", Money, "12500");
    // The server fails, refuses with an id of zero, or sends broken JSON. The error is shown in
    // the open panel, the slot stays free and the same offer can be sent again.
    for (const auto& [status, body, text] :
         {std::tuple{500, "", "connection"}, {200, R"({"id":0,"errors":"no"})", "problem"}, {200, "<", "connection"}}) {
        Script(SellPath, status, body);
        Click("ViewOnlineSellItem/sell");
        EXPECT_TRUE(TextOf("ViewOnlineSellItem/error").contains(text)) << body;
        EXPECT_TRUE(IsEnabled("slot1/free"));
    }

    const HeldReplies offering = HoldReplies(SellPath);
    Click("ViewOnlineSellItem/sell");
    offering.Await();
    EXPECT_FALSE(Shows("ViewOnlineSellItem/close"));
    // After this wait the panel can be closed although no answer has come.
    Skip(11);
    Click("ViewOnlineSellItem/close");
    Click("OpenOnlineShop/close");
    OpenSellTab();
    // Reopening the shop must not free the slot: the offer is still on its way, and its goods stay
    // in the backpack until the reply.
    EXPECT_FALSE(IsEnabled("slot1/free"));
    EXPECT_EQ(Units(MeatPack), 10);

    // The accepted offer takes the slot under its number from the server, and the ten packs now
    // leave the backpack.
    offering.Answer(HttpReply::Answer(200, R"({"id":57})"));
    Pass(0.1);
    EXPECT_TRUE(TextOf("slot1/offer").contains("#57"));
    EXPECT_EQ(Units(MeatPack), 0);
}

} // namespace

} // namespace corvana
