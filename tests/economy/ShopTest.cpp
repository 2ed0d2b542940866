/*
 * Uses the shop as a player would, section by section: open an offer's dialog, buy or watch an ad,
 * claim the rewards, then check wallet, backpack, tracking events and locked cards. The fixture
 * sets the purse and enters the shop, and the clock is moved by hours to see locks and free offers
 * run out. Restarts in between show which locks are saved.
 */
#include "core/game/Game.h"
#include "economy/packs/ViewBuyItem.h"
#include "economy/shop/OpenShop.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "platform/Phrases.h"
#include "platform/Settings.h"
#include "platform/devices/Ads.h"
#include "support/Belongings.h"
#include "support/GameTest.h"
#include "support/Screen.h"

namespace corvana {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Shop : public GameTest {
protected:
    static constexpr int Hour = 3600;

    // Sets the purse while the game starts, before the shop opens. Tests that need other data use
    // StartAt and call Enter themselves.
    void StartWith(int rubies, int money = 0)
    {
        StartAt(20, [=] {
            Wallet().SetRubies(rubies);
            Wallet().SetCoins(money);
        });
        Enter();
    }

    void Enter() { OpenFromCenter("shop"); }

    // Expects a dialog with an ad button to be open. The short pass lets the ad end, and what
    // follows from it then settles.
    void WatchAd()
    {
        Click("watchAd");
        Pass(0.1);
        Settle();
    }

    // After the clock has jumped, the game must still run a little, or the open panels would go on
    // showing the old waiting times.
    void Wait(double seconds)
    {
        JumpClock(seconds);
        Skip(1, 0.5);
    }

    // Judged by the centre of the item in the coordinates of the list: a section that shows only
    // its edge is not in view.
    bool IsInView(const QString& path)
    {
        const QQuickItem& list = Find("OpenShop/list");
        return list.contains(Find(path).mapToItem(&list, Find(path).boundingRect().center()));
    }

    /// The tracking events so far, each as "type:value".
    std::vector<std::string> Tracked() const
    {
        std::vector<std::string> events;
        for (const HttpRequest& request : RequestsTo("v2/Product.php")) {
            events.push_back((request.Value("type") + ":" + request.Value("value")).toStdString());
        }
        return events;
    }

    std::string Text(const QString& path) { return TextOf(path).toStdString(); }
};

TEST_F(Shop, APackGoesToTheBackpackAndLocksItsCardForSixHours)
{
    StartWith(420);
    EXPECT_TRUE(GameData.UnlockMeat);
    Click("money/offer[5]");
    Screenshot();
    DoubleClick("ViewBuyItem/buy");
    ClaimRewards();
    // One purchase for 320 rubies, which brings two packs; the second press of the double click
    // buys nothing more.
    EXPECT_EQ(Wallet().Rubies(), 100);
    EXPECT_EQ(Owned(BacpackItemEnum::Money50K), 2);
    EXPECT_THAT(Tracked(), ElementsAre("3:6"));
    EXPECT_FALSE(IsEnabled("money/offer[5]"));
    Screenshot("OpenShop-money");

    Click("OpenShop/close");
    // The flag holds only while the shop is open.
    EXPECT_FALSE(GameData.UnlockMeat);
    // Five hours pass during the restart, so the lock must come from saved data. The sixth hour,
    // waited out in the open shop, ends it.
    Restart(5 * Hour);
    Enter();
    EXPECT_FALSE(IsEnabled("money/offer[5]"));
    // The lock belongs to the one card that was bought; its neighbour stays open.
    EXPECT_TRUE(IsEnabled("money/offer[4]"));
    Wait(Hour);
    EXPECT_TRUE(IsEnabled("money/offer[5]"));
}

TEST_F(Shop, PacksCoverAShortageOfMoneyOrRubiesAndThePlayerBuysAgain)
{
    // Both purchases fall short at first: 1,000 coins do not pay for the common egg, nor 380
    // rubies for the legendary one at 400.
    StartWith(380, 1'000);
    BackpackManager::Instance->AddConsumable(2, BacpackItemEnum::Money5K);
    BackpackManager::Instance->AddConsumable(3, BacpackItemEnum::Ruby10);
    for (const auto& [card, egg] :
         {std::pair{"eggs/offer[1]", BacpackItemEnum::EggCommon}, {"eggs/offer[3]", BacpackItemEnum::EggLegendary}}) {
        Click(card);
        Click("buy");
        Click("use");
        Click("ViewNotEnough/close");
        // Using packs only fills the purse. The egg is not bought until the player presses buy
        // again.
        EXPECT_EQ(Owned(egg), 0);
        Click("buy");
        ClaimRewards();
        EXPECT_EQ(Owned(egg), 1);
    }
    EXPECT_EQ(Owned(BacpackItemEnum::Money5K), 1);
    // The shortage of 20 rubies took two of the three packs of ten, and the egg then took all 400.
    EXPECT_EQ(Owned(BacpackItemEnum::Ruby10), 1);
    EXPECT_EQ(Wallet().Rubies(), 0);
    Screenshot("OpenShop-eggs");
}

TEST_F(Shop, MeatComesInPacksOrForAnAdEveryFourHours)
{
    StartWith(80);
    Click("meat/offer[3]");
    Click("buy");
    ClaimRewards();
    EXPECT_EQ(Owned(BacpackItemEnum::Meat5K), 1);

    Click("meat/offer[0]");
    Screenshot();
    WatchAd();
    ClaimRewards();
    // These 250 come from the ad; the bought pack still lies unopened in the backpack.
    EXPECT_EQ(Wallet().Meat(), 250);
    EXPECT_FALSE(Settings::HasKey("meat_buy10"));
    EXPECT_THAT(Tracked(), ElementsAre("3:13", "3:10", "1:12"));
    Screenshot("OpenShop-meat");

    Click("meat/offer[0]");
    EXPECT_FALSE(IsEnabled("watchAd"));
    // The dialog stays open meanwhile, so its ad button must come back by itself.
    Wait(4 * Hour);
    EXPECT_TRUE(IsEnabled("watchAd"));
}

TEST_F(Shop, GetMoreScrollsTheOneShopToTheMissingCurrency)
{
    StartAt(20);
    // No shop is open yet, so getMore has to open it before it can scroll.
    ViewNotEnough::Show(ViewNotEnough::Type::Meat, 100);
    Settle();
    Tap("getMore");
    GetScreen().Draw();
    Pass(1);
    EXPECT_TRUE(IsInView("OpenShop/meat"));

    Wallet().SetCoins(0);
    Click("eggs/offer[2]");
    Click("buy");
    Click("getMore");
    Pass(0.6);
    EXPECT_TRUE(IsInView("money"));
    // The shop was already open this time and must be used again, not opened a second time on top.
    EXPECT_THAT(PanelManager::Instance->opened, ElementsAre(Panel<OpenShop>()));

    // The rubies go while the confirmation is open.
    Wallet().SetRubies(10);
    Click("money/offer[0]");
    Wallet().SetRubies(3);
    Click("buy");
    // The price is 5, and the 3 rubies left at the moment of buying leave 2 missing. The amount at
    // the opening of the dialog, 10, no longer counts.
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 2);
    EXPECT_TRUE(Panel<ViewBuyItem>());
    Click("getMore");
    Pass(0.6);
    EXPECT_TRUE(IsInView("OpenShop/rubies"));
    EXPECT_EQ(Owned(BacpackItemEnum::Money1K), 0);
    Screenshot("OpenShop-rubies");
}

TEST_F(Shop, EggsPayPointsAndTheFreeOneSharesItsWaitWithTheFreeJump)
{
    StartWith(400);
    const Decimal points = Wallet().Points();
    Click("eggs/offer[3]");
    Screenshot();
    Click("buy");
    ClaimRewards();
    EXPECT_EQ(Owned(BacpackItemEnum::EggLegendary), 1);
    EXPECT_EQ(Wallet().Points(), points + 500);
    EXPECT_EQ(Wallet().Rubies(), 0);
    EXPECT_FALSE(IsEnabled("eggs/offer[3]"));

    // A skipped ad pays nothing, and does not spoil the next one.
    Click("eggs/offer[0]");
    Ads::SetOutcome(Ads::Outcome::ClosedEarly);
    WatchAd();
    EXPECT_EQ(Owned(BacpackItemEnum::EggCommon), 0);
    Ads::SetOutcome(Ads::Outcome::Watched);
    WatchAd();
    ClaimRewards();
    EXPECT_EQ(Owned(BacpackItemEnum::EggCommon), 1);
    EXPECT_FALSE(IsEnabled("watchAd"));
    Screenshot("ViewEggBuy-ad");
    Click("ViewEggBuy/close");

    Click("jumps/offer[0]");
    // The free jump has to wait although it was never used, because the free egg was just taken.
    EXPECT_FALSE(IsEnabled("watchAd"));
    Wait(4 * Hour);
    WatchAd();
    Click("collect");
    ClaimRewards();
    // It works the other way round too: the free jump puts off the egg by four hours. The limit of
    // 3.9 leaves room for the time the test itself takes.
    EXPECT_GT(GameData.timeNextEgg, Clock::UtcNow().AddHours(3.9));
    EXPECT_THAT(Tracked(), ElementsAre("3:23", "3:20", "1:6"));
}

TEST_F(Shop, TwoFreeChestsWaitAtMostAndTheAdChestDelaysTheNext)
{
    StartWith(0);
    EXPECT_EQ(GameData.freeChestCount, 1);
    // The game starts with one free chest, and twelve hours bring the second.
    Wait(12 * Hour);
    EXPECT_EQ(Text("freeChest/waiting"), "2");
    Screenshot();

    Click("freeChest");
    Click("buy");
    ClaimRewards();
    EXPECT_EQ(Owned(BacpackItemEnum::Money200), 1);
    EXPECT_EQ(GameData.freeChestCount, 1);
    Screenshot();
    Click("buy");
    ClaimRewards();
    // The counter on the shop button falls to zero along with the last free chest.
    EXPECT_EQ(Game::Instance->shopCounterBox->property("count"), 0);

    Wait(Hour);
    WatchAd();
    ClaimRewards();
    // The ad sets the wait to seven hours from now, and the moments since then bring it just
    // below.
    EXPECT_THAT(Text("freeChest/timer"), HasSubstr("6H 59M"));
    EXPECT_THAT(Tracked(), ElementsAre("1:7"));
    Click("freeChest");
    EXPECT_FALSE(IsEnabled("buy"));
    Wait(7 * Hour);
    EXPECT_TRUE(IsEnabled("buy"));
}

TEST_F(Shop, AChestForRubiesHoldsWhatItsPreviewShows)
{
    StartWith(2500);
    Click("chests/offer[1]");
    EXPECT_THAT(Text("preview"), HasSubstr("12%"));
    // Forgets the earlier sounds, so that the check sees those of the close button alone.
    Sounds.clear();
    Click("ViewChestForRuby/close");
    EXPECT_THAT(Sounds, testing::AllOf(testing::Contains("Click"), testing::Not(testing::Contains("Close"))));

    Click("chests/offer[2]");
    Screenshot();
    const Decimal points = Wallet().Points();
    Click("buy");
    ClaimRewards();
    EXPECT_EQ(Wallet().Rubies(), 0);
    EXPECT_EQ(Wallet().Points(), points + 1000);
    EXPECT_EQ(Owned(BacpackItemEnum::Money25K), 1);
    EXPECT_THAT(Tracked(), ElementsAre("3:31"));

    Click("chests/offer[0]");
    Click("buy");
    // The chest before took all 2500 rubies, so the whole price of 250 is missing.
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 250);
}

TEST_F(Shop, ADailyOfferSellsOnceUntilTheDayTurns)
{
    StartWith(0, 400);
    // A copy, since the restart below loads the list of offers anew.
    const BuyGearCart offer = GameData.ShopFragment.at(1);
    Click("gear/offer[1]");
    Screenshot();
    Click("buy");
    ClaimRewards();
    EXPECT_EQ(BackpackManager::Instance->FindStack(offer.ID)->Fragments, 10);
    EXPECT_THAT(Text("gear/offer[1]"), HasSubstr("Purchased"));
    Click("gear/offer[5]");
    Screenshot("ViewShopBuyGear-rubies");
    Click("ViewShopBuyGear/close");
    Screenshot("OpenShop-gear");

    Restart();
    Enter();
    // A restart on the same day neither draws new offers nor frees the one already bought.
    EXPECT_EQ(GameData.ShopFragment.at(1).ID, offer.ID);
    EXPECT_FALSE(IsEnabled("gear/offer[1]"));

    // Yesterday's offer, taken after the turn of the day, leaves today's in its slot.
    Click("gear/offer[0]");
    Screenshot("ViewShopBuyGear-ad");
    Wait(24 * Hour);
    WatchAd();
    ClaimRewards();
    EXPECT_TRUE(IsEnabled("gear/offer[0]"));
    // The new day also frees the slot that was bought yesterday.
    EXPECT_TRUE(IsEnabled("gear/offer[1]"));
}

TEST_F(Shop, SlotsWithoutAKnownOfferStayEmpty)
{
    // Three cases: slot 0 names a known item, slot 1 has a number that no item carries, and slot 5
    // lies beyond the end of the list.
    StartAt(20, [] { GameData.ShopFragment = {{1, BuyGearEnum::Money, 5, 1}, {-7, BuyGearEnum::Money, 5, 1}}; });
    Enter();
    EXPECT_TRUE(IsEnabled("gear/offer[0]"));
    EXPECT_FALSE(IsEnabled("gear/offer[1]"));
    EXPECT_FALSE(IsEnabled("gear/offer[5]"));
}

TEST_F(Shop, APricedJumpPaysAtOnceAndShowsItsRewardsAfterTheSummary)
{
    StartWith(200);
    GameData.DPS = 150;
    Click("jumps/offer[1]");
    Screenshot();
    Click("buy");
    Screenshot();
    // The rewards are in the wallet before collect is pressed; the summary and the cards only show
    // them.
    EXPECT_EQ(Wallet().Rubies(), 15);
    EXPECT_GT(Wallet().Money(), 10'000);
    // The jump pays for the fights but does not move the player on to a higher level.
    EXPECT_EQ(GameData.Level, 20);
    EXPECT_EQ(AchievementManager::Instance->Find(AchievementEnum::SpeedGame)->Current, 180);
    Click("collect");
    EXPECT_THAT(ClaimRewards().toStdString(), HasSubstr("Rubies"));

    Click("buy");
    // The missing amount is the price less the 15 rubies in the purse, so the jump costs 200. It
    // had used up the whole purse, and the 15 are what it earned.
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 185);
    EXPECT_FALSE(Shows("ViewTimeJump"));
}

TEST_F(Shop, EverySectionHasItsPolishTexts)
{
    StartAt(20);
    // Set before the shop opens, so that its sections are built with the Polish texts.
    Phrases::SetCurrentLanguage("Polish");
    Enter();
    Screenshot("OpenShop-pl");
    Click("chests/offer[2]");
    Screenshot("ViewChestForRuby-pl");
    Sounds.clear();
    Click("ViewChestForRuby/close");
    EXPECT_THAT(Sounds, testing::AllOf(testing::Contains("Click"), testing::Not(testing::Contains("Close"))));
    Click("jumps/offer[2]");
    Screenshot("ViewTimeJump-pl");
    Click("ViewTimeJump/close");
    Screenshot("OpenShop-jumps-pl");
    EXPECT_TRUE(ShowsText("Skoki w czasie"));
}

} // namespace
} // namespace corvana
