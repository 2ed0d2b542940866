/*
 * Follows rewards from the manager's shared list to the cards on screen. Show adds rows and opens
 * the panel, each press turns to the next large card, a summary of small cards comes after the
 * last, and claiming empties the list. Most checks depend on exact times, as they look at
 * animations halfway through.
 */
#include "economy/rewards/RewardFace.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/rewards/ViewRewardList.h"
#include "support/GameTest.h"

namespace corvana {

namespace {

class RewardDisplay : public GameTest {
protected:
    const RewardList money{.RewardType = RewardTypeEnum::Money, .Value = 12'500};
    const RewardList pet{RewardTypeEnum::Gear, ItemClass::Epic, 3006, 1};
    const RewardList hammerFragments{RewardTypeEnum::Card, ItemClass::Legendary, 2008, 12};

    static void Show(const RewardRows& rows) { RewardListManager::Instance->ShowRewards(rows); }
};

TEST_F(RewardDisplay, EachPressTurnsOneCardAndTheLastTakesThemAll)
{
    Start();
    int closed = 0;
    // Counts the calls, so that the end of the test can tell one close from several.
    RewardListManager::Instance->OnClose.Set(RewardListManager::Instance, [&] { ++closed; });
    Show({pet, hammerFragments, money});
    // Gives the first card time to finish turning.
    Pass(1.1);
    EXPECT_TRUE(TextOf("largeCard").contains("Epic"));
    EXPECT_FALSE(Shows("largeCard/puzzle"));
    Screenshot();

    // Tap leaves the animation running, which the picture 0.2 seconds later needs to catch the
    // card in flight.
    Tap("claim");
    Pass(0.2);
    Screenshot("ViewRewardList-flight");
    Pass(0.4);
    EXPECT_EQ(TextOf("largeCard/amount"), "x12");
    EXPECT_TRUE(Shows("largeCard/puzzle"));

    Tap("claim");
    Tap("claim");
    Pass(0.6);
    // Presses that come faster than the animations must not close the panel before the summary can
    // be seen.
    Tap("claim");
    EXPECT_FALSE(Panel<ViewRewardList>()->IsClosing()) << "the small cards are still fading in";
    Pass(1);
    EXPECT_EQ(CountOf("smallCard"), 3);
    Screenshot("ViewRewardList-summary");

    Click("smallCard[0]");
    EXPECT_TRUE(TextOf("ViewInfoBox/message").contains("pet"));
    Screenshot();
    Click("ViewInfoBox/close");
    Click("claim");
    EXPECT_FALSE(Panel<ViewRewardList>());
    // Claiming empties the shared list; a row left in it would turn up again in the next display.
    EXPECT_TRUE(RewardListManager::Instance->RewardList.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardDisplay, NothingOpensNoPanelAndUnclaimedRowsComeBack)
{
    Start();
    Show({});
    EXPECT_FALSE(Panel<ViewRewardList>());

    Show({money});
    Settle();
    Tap("claim");
    Pass(0.6);
    EXPECT_EQ(TextOf("largeCard/amount"), "12.5K");
    Pass(0.4);
    Screenshot("ViewRewardList-single");
    // Closes the panel without a claim, so the money row stays in the list and must appear beside
    // the pet below.
    PanelManager::Instance->CloseOpenedAll();
    Settle();

    Show({pet});
    const QString cards = ClaimRewards();
    EXPECT_TRUE(cards.contains("12.5K") && cards.contains("Shadow")) << cards.toStdString();

    Show({money});
    // The claim before took the pet, so the new display holds money alone.
    EXPECT_FALSE(ClaimRewards().contains("Shadow"));
}

TEST_F(RewardDisplay, APanelWhoseRowsAnotherClaimTookStillShowsThemAndCloses)
{
    Start();
    Show({money});
    Pass(1.1);
    auto* first = Panel<ViewRewardList>();
    // Only a finished display can be claimed by the direct call below.
    ASSERT_TRUE(first && first->animationsComplete);

    // A ticket arrives over the finished display, and the first display is claimed before the second has opened.
    Show({pet});
    first->Claim();
    // The list is empty before the second display has opened, yet that one must still show both
    // rows and close normally.
    EXPECT_TRUE(RewardListManager::Instance->RewardList.empty());
    Settle();

    ASSERT_TRUE(Panel<ViewRewardList>());
    const QString cards = ClaimRewards();
    EXPECT_TRUE(cards.contains("12.5K") && cards.contains("Shadow")) << cards.toStdString();
    Settle();
    EXPECT_FALSE(Panel<ViewRewardList>());
}

TEST_F(RewardDisplay, EveryKindHasAFace)
{
    Start();
    RewardRows rows{money, pet, hammerFragments, {RewardTypeEnum::Egg, ItemClass::Mythical, 3104, 2}};
    using enum RewardTypeEnum;
    for (const auto kind : {Point, Ruby, Time, Meat, Binoculars, CashPack, RubiesPack, MeatPack, Ticket, Dynamite25,
                            Dynamite50, Dynamite100, WAEnergy})
        rows.push_back({kind, ItemClass::Rare, 0, 30});
    for (const RewardList& row : rows) {
        const RewardFace face = RewardFace::Of(row);
        EXPECT_FALSE(face.cardImage.isEmpty() || face.cardName.isEmpty() || face.Look().count.isEmpty());
        // Of all these rows, the fragments alone have no message; they are recognised by their
        // item number.
        EXPECT_EQ(face.message.isEmpty(), row.ItemID == hammerFragments.ItemID);
    }
    EXPECT_EQ(RewardFace::Of({.RewardType = Time, .Value = 30}).value, "30 min");
    EXPECT_EQ(RewardFace::Of({.RewardType = CashPack, .Value = 500}).cardName, "Coin Pack");
    // With an item number the card takes that item's own name; the line above, without one, gets
    // the general name of its kind.
    EXPECT_EQ(RewardFace::Of({CashPack, ItemClass::Common, 4001, 500}).cardName, "Small Coin Pack");
    // An unknown item gives an empty picture instead of a failure.
    EXPECT_EQ(RewardFace::Of({Gear, ItemClass::Common, 777, 1}).cardImage, "");

    Show(rows);
    Settle();
    // One press for each of the 17 rows, without waiting for the cards to turn.
    for (std::size_t press = 0; press < rows.size(); ++press)
        Tap("claim");
    Skip(2, 0.25);
    Screenshot("ViewRewardList-many");
}

} // namespace

} // namespace corvana
