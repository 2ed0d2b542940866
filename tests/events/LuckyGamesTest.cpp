/*
 * Plays the wheel, the train and the flies and checks that each prize is paid once, even when the
 * player leaves early. The prizes are random, so the tests compare what was paid with what the
 * screen shows, or with a sum that holds for any outcome. Wheel and train prizes appear in
 * RewardListManager's list, which has to be claimed before the next prize can be waited for. Flies
 * come when their release time is reached, and the tests set that time or move the clock.
 */
#include "core/game/Game.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/fly/FlyManager.h"
#include "events/fly/ViewFlyReward.h"
#include "events/train/OpenLuckyTrain.h"
#include "events/wheel/OpenSpinOfWheel.h"
#include "inventory/items/BackpackManager.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

class LuckyGames : public GameTest {
protected:
    static const RewardRows& ShownRewards() { return RewardListManager::Instance->RewardList; }
    static BigInt Achieved(AchievementEnum kind) { return AchievementManager::Self->Find(kind)->Current; }

    // Ends as soon as the list isn't empty, so earlier rewards must have been claimed or it
    // returns at once.
    void WaitForReward()
    {
        WaitFor([] { return !ShownRewards().empty(); }, 10);
    }

    void ExpectPrizeUnderThePointer()
    {
        using enum RewardTypeEnum;
        // Clockwise from the top of the wheel's picture.
        static constexpr std::pair<RewardTypeEnum, int> painted[] = {{CashPack, 500},  {Time, 15},     {Ruby, 1},
                                                                     {CashPack, 1000}, {Card, 1},      {Time, 5},
                                                                     {MeatPack, 1000}, {RubiesPack, 5}};
        WaitForReward();
        // Turning the wheel clockwise brings sectors from further back under the pointer. A
        // rotation of 765 degrees leaves 45, and (360 - 45) / 45 = 7 picks the five rubies.
        // Without a rest the result is 8, which the last modulo turns into sector 0.
        const auto [type, value] = painted[(360 - qRound(Find("OpenSpinOfWheel/wheel").rotation()) % 360) / 45 % 8];
        ASSERT_EQ(ShownRewards().size(), 1U);
        EXPECT_EQ(ShownRewards()[0].RewardType, type);
        EXPECT_EQ(ShownRewards()[0].Value, value);
        ClaimRewards();
    }

    // The tickets are handed over in the start callback, and the train is reached through the
    // wheel's panel.
    void OpenTrainWithTickets(int tickets)
    {
        StartAt(40, [tickets] { BackpackManager::Instance->AddConsumable(tickets, BacpackItemEnum::TrainTicket); });
        Click("wheelButton");
        Click("otherGame");
    }

    // Makes the next fly due now, then waits until it has come in past the left edge, so that the
    // click can hit it.
    void CatchAFly()
    {
        FlyManager::Instance->nextFlyReleaseTime = Clock::UtcNow();
        WaitFor([this] { return Shows("fly") && Find("fly").x() > 0; });
        Click("fly");
    }

    static double MinutesToNextFly()
    {
        return (FlyManager::Instance->nextFlyReleaseTime - Clock::UtcNow()).TotalMinutes();
    }
};

TEST_F(LuckyGames, TheWheelPaysTheSectorUnderThePointerSixTimesADay)
{
    StartAt(24);
    EXPECT_EQ(TextOf("wheelButton/spins"), "Free");
    Click("wheelButton");
    EXPECT_FALSE(IsEnabled("otherGame"));
    Screenshot();
    DoubleClick("spin");
    Pass(4);
    // The spin is still counted as left while the wheel turns; it is gone from the count once the
    // prize has been claimed.
    EXPECT_EQ(GameData.freeSpin, 6);
    ExpectPrizeUnderThePointer();

    Click("animation");
    for (int left = 5; left > 0; --left) {
        EXPECT_EQ(TextOf("spin"), QString("Spin %1/5").arg(left));
        Click("spin");
        ExpectPrizeUnderThePointer();
    }
    EXPECT_FALSE(IsEnabled("spin"));
    // Six spins are counted, but five ads, because the first spin was free.
    EXPECT_EQ(Achieved(AchievementEnum::WheelOfFortune), 6);
    EXPECT_EQ(Achieved(AchievementEnum::WatchAd), 5);
    Click("OpenSpinOfWheel/close");
    EXPECT_FALSE(Shows("wheelButton/spins"));

    JumpClock(24 * 3600);
    EXPECT_EQ(TextOf("wheelButton/spins"), "Free");
}

TEST_F(LuckyGames, ClosingTheWheelPaysARunningSpinOnce)
{
    StartAt(24);
    DoubleClick("wheelButton");
    EXPECT_EQ(CountOf("OpenSpinOfWheel"), 1);
    Click("spin");
    // Closing in the middle of the spin must neither lose the prize nor pay it again when the
    // spin's time is over.
    Click("OpenSpinOfWheel/close");
    Skip(6);
    EXPECT_EQ(ShownRewards().size(), 1U);
    EXPECT_EQ(GameData.freeSpin, 5);
    EXPECT_EQ(TextOf("wheelButton/spins"), "5/5");
}

TEST_F(LuckyGames, TheTrainPaysThePrizeUnderTheLightForATicketOrAnAd)
{
    OpenTrainWithTickets(2);
    EXPECT_EQ(TextOf("tickets"), "x2");
    // This refers to a member of the panel, so it may be used just while the train is open.
    const LuckyTrainController& ring = Panel<OpenLuckyTrain>()->luckyTrainController;
    // The second click must not take another ticket, so two become one.
    DoubleClick("OpenLuckyTrain/start");
    EXPECT_EQ(TextOf("tickets"), "x1");
    // The winner is compared after the light has stopped, and before the reward is claimed.
    WaitFor([&] { return !ring.IsSpinning(); });
    Pass(0.5);
    Screenshot();
    EXPECT_TRUE(Find(QString("prize%1").arg(ring.Winner())).property("won").toBool());
    WaitForReward();
    EXPECT_EQ(ShownRewards().at(0).ItemID, ring.GetRewardID());
    EXPECT_TRUE(BackpackManager::Instance->FindStack(ring.GetRewardID()));
    ClaimRewards();

    Click("animation");
    // Allows one ride for an ad. Of the two rides below, one uses the last ticket and the other
    // the ad, after which start is disabled.
    GameData.trainAd = 1;
    for (int ride = 0; ride < 2; ++ride) {
        Click("OpenLuckyTrain/start");
        WaitForReward();
        ClaimRewards();
    }
    EXPECT_FALSE(BackpackManager::Instance->FindOwned(BacpackItemEnum::TrainTicket));
    EXPECT_EQ(Achieved(AchievementEnum::WatchAd), 1);
    EXPECT_FALSE(IsEnabled("OpenLuckyTrain/start"));
}

TEST_F(LuckyGames, LeavingTheTrainPaysEveryRideOnce)
{
    OpenTrainWithTickets(2);
    Click("animation");
    Click("OpenLuckyTrain/start");
    // The switch is flipped between the rides, so one runs in each mode, and both are still owed
    // when the player changes to the wheel.
    Click("animation");
    Click("OpenLuckyTrain/start");
    Click("otherGame");
    Skip(6);
    EXPECT_EQ(ShownRewards().size(), 2U);
    EXPECT_TRUE(Panel<OpenSpinOfWheel>());
}

TEST_F(LuckyGames, QuittingDuringARideKeepsItsPrize)
{
    OpenTrainWithTickets(1);
    Click("OpenLuckyTrain/start");
    // The ticket is already spent and the prize already stored when the game restarts, so the
    // prize is the single stack left.
    Restart();
    EXPECT_FALSE(BackpackManager::Instance->FindOwned(BacpackItemEnum::TrainTicket));
    EXPECT_EQ(BackpackManager::Instance->itemsInBackpack.size(), 1U);
}

TEST_F(LuckyGames, EveryTenthLevelFromFortyPaysOneTicket)
{
    StartAt(39);
    GameData.AutoNextLevel = true;
    Game::Instance->GoNextLevelMonster();
    const auto kills = GameData.GlobalMonsterKills;
    // Play goes on for two more kills, which gives a ticket paid twice the time to show up.
    WaitFor([kills] { return GameData.GlobalMonsterKills >= kills + 2; });
    EXPECT_EQ(GameData.trainTicket, 1);
    EXPECT_EQ(BackpackManager::Instance->FindOwned(BacpackItemEnum::TrainTicket)->Fragments, 1);
    EXPECT_EQ(ShownRewards().size(), 1U);
}

TEST_F(LuckyGames, NoFlyDisturbsATestThatHasNotAskedForOne)
{
    StartAt(3);
    JumpClock(24 * 3600);
    Skip(600, 60);
    // A day and ten minutes would be ample for a fly, and its sounds would give it away even if it
    // had gone again.
    EXPECT_THAT(Sounds, testing::Not(testing::Contains(
                            testing::Truly([](const QString& name) { return name.startsWith("Fly"); }))));
}

TEST_F(LuckyGames, AFlyThatIsLeftAloneGoesHomeAndCostsNothing)
{
    // Has to be set before the start, as flies stay away from tests by default.
    FliesCome = true;
    StartAt(3);
    JumpClock(121);
    ASSERT_TRUE(FlyManager::Instance->flyIsActive);
    Pass(3);
    Screenshot("MainScreen-fly");
    Skip(45, 0.25);
    EXPECT_FALSE(Shows("fly"));
    // A fly that wasn't caught uses up neither of the day's two counts, and the next one is set
    // for later.
    EXPECT_GT(MinutesToNextFly(), 1.4);
    EXPECT_EQ(GameData.fliesWithAdsUsed + GameData.fliesWithoutAdsUsed, 0);
}

TEST_F(LuckyGames, CaughtFliesPayAtOnceAndThenTakeABreak)
{
    FliesCome = true;
    StartAt(3);
    // Without flies that need an ad, each catch pays straight away and no dialog stops the loop.
    FlyManager::Instance->fliesWithAdsCount = 0;
    const BigInt money = CurrencyManager::Instance->Money();
    int catches = 0;
    // The loop ends when the break begins, seen by the next fly being about half an hour off; six
    // catches are the limit in case it never does.
    while (catches < 6 && MinutesToNextFly() < 29) {
        CatchAFly();
        ++catches;
        Pass(1.1);
    }
    EXPECT_GE(catches, 5);
    EXPECT_GT(MinutesToNextFly(), 29);
    // A catch pays either 50 money or 25 meat, so doubling the meat makes each worth 50. Three of
    // money and two of meat give 150 + 2 x 50 = 250 = 50 x 5. The start must bring no meat for
    // this to hold.
    EXPECT_EQ(CurrencyManager::Instance->Money() - money + CurrencyManager::Instance->Meat() * 2, 50 * catches);
}

TEST_F(LuckyGames, AFlysGearIsABuiltItemAndIsPaidOnce)
{
    FliesCome = true;
    StartAt(3, [] {
        // With the other prizes limited to zero, gear is what remains for the dialog to offer.
        GameData.maxDollar = GameData.maxMeat = GameData.maxRubby = 0;
        GameData.maxFragmentRare = GameData.maxFragmentEpic = 0;
    });
    // Flies that pay at once open no dialog, so flies are caught until one does.
    while (!Panel<ViewFlyReward>()) {
        Pass(1.1);
        CatchAFly();
    }
    EXPECT_EQ(GameData.maxGear, 1);
    Screenshot();
    // The second click must neither count another fly nor build a second item.
    DoubleClick("take");
    EXPECT_EQ(GameData.fliesWithAdsUsed, 1);
    const std::vector<BackpackPtr>& owned = BackpackManager::Instance->itemsInBackpack;
    ASSERT_EQ(owned.size(), 1U);
    EXPECT_TRUE(owned[0]->IsGear());
    EXPECT_EQ(owned[0]->Stars, 1);
}

} // namespace
} // namespace corvana
