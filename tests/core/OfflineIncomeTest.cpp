/*
 * Checks what the player earns while away, whether the game was closed or only in the background.
 * The first test calls the formula directly; the others move the clock during an absence and look
 * at the wallet or the offline panel. An absence must be paid exactly once, even when the splash,
 * a slow load or a second trip to the background comes in between.
 */
#include "core/game/Game.h"
#include "core/offline/ViewOffline.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/bonustime/GUITimer.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/Network.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

constexpr int Hour = 3600;

class Offline : public GameTest {
protected:
    void StartWithUpgrade(int moneyCard)
    {
        StartAt(3, [moneyCard] {
            GameData.OfflineItem = 1;
            GameData.ExtraMoneyItem = moneyCard;
        });
    }

    // The clock moves only while the game is in the background, so the return is what notices the
    // gap. Negative seconds imitate a clock that was set back.
    static void StayAway(double seconds)
    {
        Lifecycle::SetInBackground(true);
        Clock::SetUtc(Clock::UtcNow().AddSeconds(seconds));
        Lifecycle::SetInBackground(false);
    }

    // Quitting comes first, so the running game never sees the two hours pass and they count as
    // absence at the next launch.
    void QuitForTwoHours()
    {
        Quit();
        Clock::SetUtc(Clock::UtcNow().AddHours(2));
    }

    static int OfflinePanels()
    {
        const auto isOffline = [](PanelOpen* panel) { return qobject_cast<ViewOffline*>(panel) != nullptr; };
        return static_cast<int>(std::ranges::count_if(PanelManager::Instance->opened, isOffline));
    }
};

TEST_F(Offline, TheRewardsFollowTheFormula)
{
    struct Case {
        int seconds, moneyCard, bonusLeft, cash, hours;
    };
    GameData.DPS = 100;
    // The card's 3 gives 7,200 s x 2.25 x 0.3 = 4,860. Half an hour of bonus counts twice and
    // makes it 9,000 s, or 6,075; a bonus that outlasts the absence doubles everything to 9,720.
    // Rewards by the hour use whole hours of that longer time: 2.5 counts as 2, and the full bonus
    // gives 4.
    GameData.DPSAttackSpeed = 0.2F;
    // A monster of 500 hit points takes 4 s, so each second brings (1 + 5 / 4) / 10 for a level of the card.
    for (const Case row : {Case{300, 0, 0, 0, 0},
                           {2 * Hour, 3, 0, 4860, 2},
                           {2 * Hour, 3, Hour / 2, 6075, 2},
                           {2 * Hour, 3, 9 * Hour, 9720, 4}}) {
        GameData.ExtraMoneyItem = row.moneyCard;
        GameData.CurrenTime = row.bonusLeft > 0 ? Clock::UtcNow().AddSeconds(row.bonusLeft) : DateTime();
        GameData.Timer = row.bonusLeft > 0 ? 2 : 1;
        const OfflineIncome income = OfflineIncome::For(row.seconds, 500);
        EXPECT_EQ(income.cash, row.cash);
        EXPECT_EQ(income.FragmentsToPay(), 4 * row.hours);
        EXPECT_EQ(income.premiumFragment, row.hours);
        EXPECT_EQ(income.rubies, 5 * row.hours);
    }
}

TEST_F(Offline, AShortAbsencePaysSilentlyAndAClockSetBackPaysNothing)
{
    StartWithUpgrade(0);
    const BigInt money = CurrencyManager::Instance->Money();
    StayAway(299);
    StayAway(-Hour);
    // The 49 belong to the 299 s; the hour backwards must neither add to them nor take any away.
    EXPECT_EQ(CurrencyManager::Instance->Money(), money + 49);
    EXPECT_EQ(OfflinePanels(), 0);
}

TEST_F(Offline, ALongAbsenceIsCappedAndPaidOnce)
{
    StartWithUpgrade(3);
    Restart(26 * Hour);
    WaitFor([&] { return Shows("claim"); });
    // The button appears before it can be pressed, so the test waits for the two states
    // separately.
    EXPECT_FALSE(IsEnabled("claim"));
    WaitFor([&] { return IsEnabled("claim"); });
    EXPECT_EQ(TextOf("paidTime"), "3h/3h");
    EXPECT_TRUE(TextOf("away").contains("1d2h"));
    EXPECT_FALSE(Shows("ViewOffline/close"));
    Screenshot();

    // Reading the balance right before the claim keeps the earnings of normal play out of the
    // comparison.
    const BigInt money = CurrencyManager::Instance->Money();
    // The second click must find nothing left to pay. The sum is 10,800 x 0.3 x 0.6 x (1 + 8 x 5)
    // = 79,704.
    DoubleClick("claim");
    // 10,800 s at 8 kills a second, 3 tenths for the card, and 60 % of that.
    EXPECT_EQ(CurrencyManager::Instance->Money(), money + 79'704);
    EXPECT_EQ(CurrencyManager::Instance->Rubies(), 15);
    Decimal fragments;
    for (const BackpackPtr& item : BackpackManager::Instance->itemsInBackpack)
        fragments += item->Fragments;
    // The absence of 26 hours is cut to 3, which gives 3 x 4 ordinary fragments and 3 premium
    // ones. They are added up over the whole backpack, so it does not matter which items received
    // them.
    EXPECT_EQ(fragments, 12 + 3);
    EXPECT_EQ(OfflinePanels(), 0);
}

TEST_F(Offline, ATripToTheBackgroundDuringTheSplashNeitherLosesNorDoublesTheAbsence)
{
    StartWithUpgrade(3);
    QuitForTwoHours();
    Launch();
    WaitFor([] { return Game::Instance->gameStarted; });
    // The one-second trip falls between the start of the game and the panel. It must not replace
    // the two hours, which are still worth 2 x 5 = 10 rubies.
    StayAway(1);
    Pass(7);
    ASSERT_EQ(OfflinePanels(), 1);
    EXPECT_EQ(Panel<ViewOffline>()->rubiesText, "10");
}

TEST_F(Offline, ALoadThatOutlastsTheSplashStillPaysWithTheBonus)
{
    StartWithUpgrade(3);
    GUITimer::Extend(5 * 60);
    QuitForTwoHours();
    // With no connection the load cannot finish, so the splash is over before the game starts.
    Network::SetReachable(false);
    Launch();
    Pass(7);
    Network::SetReachable(true);
    WaitFor([] { return Game::Instance->gameStarted; });
    ASSERT_EQ(OfflinePanels(), 1);
    // The bonus covers the whole absence, so two hours count as four: 4 x 5 = 20.
    EXPECT_EQ(Panel<ViewOffline>()->rubiesText, "20");
}

} // namespace
} // namespace corvana
