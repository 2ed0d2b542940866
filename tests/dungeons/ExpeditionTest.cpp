/*
 * Takes expeditions through their whole course on the panel: unlocking, paying for a start,
 * shortening the journey, claiming and raising the level. The price of a boost is checked apart
 * from the game, as a plain function of the seconds left.
 */
#include "dungeons/expeditions/Expedition.h"

#include "economy/shortage/ViewNotEnough.h"
#include "inventory/items/BackpackManager.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

namespace corvana {

namespace {

class Expeditions : public GameTest {
protected:
    void OpenExpeditions() { OpenFromCenter("expedition"); }
};

TEST(ExpeditionBoost, CostsARubyForTenRoundedMinutes)
{
    // Minutes are rounded first, and then only full tens count, with one ruby as the least: 19.5
    // becomes 20 and costs 2, while 15 costs 1 and 185 costs 18.
    for (auto [minutes, cost] : {std::pair{-3.0, 1}, {5.0, 1}, {15.0, 1}, {19.5, 2}, {24.5, 2}, {185.0, 18}})
        EXPECT_EQ(Expedition::CalculateRubiesCost(minutes * 60), cost) << minutes;
}

TEST_F(Expeditions, UnlockStartSpeedUpAndClaimTwice)
{
    StartAt(21, [] {
        Wallet().SetMeats(160);
        Wallet().SetRubies(100);
        BackpackManager::Instance->AddConsumable(1, BacpackItemEnum::Time30);
    });
    OpenExpeditions();
    Screenshot("OpenExpeditionPanel-locked");
    Click("unlockCash");
    EXPECT_EQ(GameData.expeditionLevel, 0);
    Click("unlockRubies");
    Click("startMeat");
    // The start took 150 of the 160 meat.
    EXPECT_EQ(Wallet().Meat(), 10) << "the price is still that of the opening";

    Click("watchAd");
    Pass(0.1);
    Screenshot("OpenExpeditionPanel-travel");
    Click("timeStones");
    Click("counter[0]/plus");
    Click("use");
    EXPECT_NEAR(Expedition::GetTimeRemaining(), 3 * 3600, 20);
    Click("boost");
    // Unlocking took 50 rubies. The three hours left are 180 minutes, so the boost took 18.
    EXPECT_EQ(Wallet().Rubies(), 100 - 50 - 18);
    Screenshot("OpenExpeditionPanel-finished");

    const Decimal points = Wallet().Points();
    // The second press of the double click must not pay again, hence the exact 200 points below.
    DoubleClick("OpenExpeditionPanel/claim");
    ClaimRewards();
    EXPECT_EQ(Wallet().Points(), points + 200);
    const int binoculars = GameData.binoculars;
    EXPECT_GE(binoculars, 5);

    Click("startRubies");
    // Moves the clock past the end of the journey; the 1.1 seconds after it let the open panel
    // catch up.
    JumpClock(4 * 3600);
    Pass(1.1);
    Click("OpenExpeditionPanel/claim");
    ClaimRewards();
    EXPECT_GE(GameData.binoculars, binoculars + 5) << "the second journey of one opening pays too";

    Click("startMeat");
    EXPECT_TRUE(Panel<ViewNotEnough>());
}

TEST_F(Expeditions, BinocularsRaiseTheLevelUpToTheHighest)
{
    StartAt(40, [] {
        GameData.expeditionLevel = 6;
        BackpackManager::Instance->AddConsumable(3520, BacpackItemEnum::Binoculars);
    });
    OpenExpeditions();
    EXPECT_EQ(TextOf("binoculars"), "3520/3500");
    Screenshot();
    Click("OpenExpeditionPanel/upgrade");
    EXPECT_FALSE(IsEnabled("OpenExpeditionPanel/upgrade"));
    EXPECT_EQ(TextOf("startMeat/price"), "500");
    EXPECT_EQ(GameData.timeExpedition, 10);

    Restart();
    EXPECT_EQ(GameData.expeditionLevel, 7);
    // The upgrade took 3500 of the 3520, and the 20 left over must survive the restart together
    // with the new level.
    EXPECT_EQ(GameData.binoculars, 20);
}

} // namespace

} // namespace corvana
