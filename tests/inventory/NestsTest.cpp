/*
 * Follows eggs from fragments through a nest to a pet, and covers the ways to shorten the wait.
 * The first test checks the time and price formulas alone; the others drive the incubator's panels
 * in the running game. Nests live in GameData as eggNest1 to eggNest4, which the panel and
 * Hatching address from 0, so eggNest1 is nest[0]. GameData.incubatorEnds counts the hatched eggs
 * still lying in nests.
 */
#include "core/text/Language.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/nests/Hatching.h"
#include "inventory/nests/ViewIncubator.h"
#include "inventory/nests/ViewNestSpeedUp.h"
#include "platform/Clock.h"
#include "platform/devices/Ads.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

class Nests : public GameTest {
protected:
    static constexpr int RareEggID = 3101;
    static constexpr int LegendaryEggID = 3102;
    static constexpr int MythicalEggID = 3104;

    static Nest EggDueIn(int id, double minutes) { return {id, Clock::UtcNow().AddMinutes(minutes), true}; }
    // The record is used unchecked, so the nest must have one.
    static double MinutesLeft(int nest) { return Hatching::TimeLeft(*Hatching::Record(nest)).TotalMinutes(); }
    static BackpackPtr Owned(BacpackItemEnum code) { return BackpackManager::Instance->FindOwned(code); }
};

TEST_F(Nests, HatchingTimesAndRubyPrices)
{
    // The upgrade is a percentage off the class's time: a Rare egg takes 90 minutes, less 20
    // percent is 72. No class means no wait.
    for (auto [itemClass, upgrade, minutes] : {std::tuple{ItemClass::Common, 0, 60},
                                               {ItemClass::Rare, 20, 72},
                                               {ItemClass::Legendary, 0, 150},
                                               {ItemClass::Mythical, 50, 90},
                                               {ItemClass::None, 0, 0}}) {
        GameData.EggHatchingSpeedItem = upgrade;
        EXPECT_DOUBLE_EQ(Hatching::CalculateHatchDuration(itemClass), minutes);
    }
    // One ruby buys five full minutes, rounded down, but at least one is due while time remains:
    // 9.9 minutes give 1, and so does half a minute. Overdue eggs cost 0.
    for (auto [minutes, price] : {std::pair{60.0, 12}, {10, 2}, {9.9, 1}, {0.5, 1}, {0, 0}, {-20, 0}})
        EXPECT_EQ(Hatching::RubyPrice(TimeSpan::FromMinutes(minutes)), price) << minutes;
}

TEST_F(Nests, AnEggIsBuiltFromFragmentsAndHatchesIntoAPet)
{
    StartAt(8, [] {
        // Exactly enough for one egg: 500 coins less the 10 percent discount.
        CurrencyManager::Instance->SetCoins(450);
        GameData.ReduceCostItem = 10;
        BackpackManager::Instance->AddConsumable(10, BacpackItemEnum::EggFragmentLegendary);
    });
    Click("menuBackpack");
    Click("OpenBackpackPanel/tab2");
    Click("OpenBackpackPanel/cell");
    Screenshot();
    // The double click must not build or charge twice.
    DoubleClick("create");
    EXPECT_EQ(GameData.SpendDollars, 450);
    EXPECT_FALSE(Owned(BacpackItemEnum::EggFragmentLegendary));
    ASSERT_EQ(CountOf("OpenBackpackPanel/cell"), 1);

    Click("OpenBackpackPanel/cell");
    Screenshot();
    Click("ViewEgg/incubator");
    EXPECT_EQ(CountOf("isEggs"), 4);
    Click("nest[0]");
    Click("SelectBackpackItem/cell");
    EXPECT_FALSE(Owned(BacpackItemEnum::EggLegendary));
    EXPECT_NEAR(MinutesLeft(0), 150, 0.1);

    // One minute longer than the 150 the egg needs, so it hatches while the game is closed.
    Restart(151 * 60);
    EXPECT_EQ(GameData.incubatorEnds, 1);
    EXPECT_EQ(CountOf("mirroredEgg/glow"), 1);
    const Decimal points = GameData.Points;
    Click("incubatorButton");
    // The second click must not hatch again; one pet and 500 points are checked below.
    DoubleClick("nest[0]");
    ClaimRewards();
    EXPECT_EQ(GameData.Points, points + 500);
    EXPECT_EQ(GameData.incubatorEnds, 0);
    const auto& owned = BackpackManager::Instance->itemsInBackpack;
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->ItemType, ItemType::Pet);
    EXPECT_EQ(owned[0]->ItemClass, ItemClass::Legendary);
}

TEST_F(Nests, TheCentreOpensTheIncubatorALevelEarlyAndRubiesOpenANest)
{
    StartAt(5, [] { CurrencyManager::Instance->SetRubies(120); });
    EXPECT_FALSE(IsEnabled("incubatorButton"));
    // At level 5 the button is still disabled, but the centre leads to the same panel.
    OpenFromCenter("incubator");
    Click("nest[1]");
    DoubleClick("ViewConfirmSpendRubies/confirm");
    EXPECT_TRUE(GameData.eggNest2->enabled);
    // The nest costs 100 rubies, charged once in spite of the double click.
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 20);

    Click("nest[2]");
    ASSERT_TRUE(Panel<ViewNotEnough>());
    // The third nest costs 250, and with 20 in the wallet 230 are missing. The panel shows the
    // gap, not the price.
    EXPECT_EQ(Panel<ViewNotEnough>()->Count, 230);
    EXPECT_FALSE(GameData.eggNest3->enabled);
}

TEST_F(Nests, AnAdStonesAndRubiesShortenTheWaitAndAHatchedEggCostsNothing)
{
    Ads::SetOutcome(Ads::Outcome::Watched);
    StartAt(8, [] {
        CurrencyManager::Instance->SetRubies(50);
        BackpackManager::Instance->AddConsumable(1, BacpackItemEnum::Time30);
        BackpackManager::Instance->AddEggToBackBack(2, ItemClass::Common);
        // Nest 0 is long enough for three cuts in a row, nest 1 is already overdue, and nest 3 is
        // short enough to run out while its panel is open.
        GameData.eggNest1 = EggDueIn(MythicalEggID, 122);
        GameData.eggNest2 = EggDueIn(RareEggID, -5);
        GameData.eggNest4 = EggDueIn(LegendaryEggID, 10);
    });
    GameData.CurrenTime = Clock::UtcNow().AddMinutes(20);
    GameData.timeEnd = 1800;
    Pass(0.1);
    Screenshot("IncubatorButton");
    Click("incubatorButton");
    Screenshot();

    Click("nest[0]");
    WaitFor([this] { return Shows("watchAd"); });
    Screenshot();
    Click("watchAd");
    WaitFor([] { return !Panel<ViewNestSpeedUp>(); });
    // The ad takes off 30 minutes, 122 to 92. The margin of 1 allows for the time the test itself
    // spends.
    EXPECT_NEAR(MinutesLeft(0), 92, 1);

    Click("nest[0]");
    Click("timeStone");
    // Just one stone is owned, so plus cannot raise the amount and the wait drops by 30 minutes,
    // not 60.
    Click("ViewSelectTimeStone/plus");
    Click("ViewSelectTimeStone/use");
    EXPECT_NEAR(MinutesLeft(0), 62, 1);

    Click("nest[0]");
    EXPECT_FALSE(Shows("timeStone"));
    DoubleClick("ViewNestSpeedUp/rubies");
    // About 62 minutes are left, which is 12 full steps of five: 50 - 12 = 38.
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 38);
    EXPECT_EQ(TextOf("nest[0]"), Language::Load("Egg.Hatched"));

    Click("nest[3]");
    // The clock passes the egg's 10 minutes with the panel open. The price must fall to 0, and the
    // click then closes the panel without charging.
    JumpClock(11 * 60);
    Pass(1);
    EXPECT_EQ(TextOf("ViewNestSpeedUp/rubies"), "0");
    Click("ViewNestSpeedUp/rubies");
    EXPECT_FALSE(Panel<ViewNestSpeedUp>());
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 38);
    // The overdue egg, the one finished with rubies and the one that ran out.
    EXPECT_EQ(GameData.incubatorEnds, 3);
}

} // namespace
} // namespace corvana
