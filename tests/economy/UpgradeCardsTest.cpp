/*
 * Buys upgrade cards in OpenManagersPanel and checks their prices, wording, limits and the income
 * that three of them gather; a last test covers the timed bonus. Starting levels and coins are set
 * in the callback given to StartAt, before the panel is opened through the menu. Purchases are
 * then made by clicking, and their effect is read from GameData, the wallet and the card itself.
 */
#include "core/game/Game.h"
#include "economy/bonustime/GUITimer.h"
#include "economy/managers/ManagerItem.h"
#include "economy/managers/OpenManagersPanel.h"
#include "platform/Clock.h"
#include "support/Belongings.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

class UpgradeCards : public GameTest {
protected:
    // Looks the card up by its Kind in the rows of the open panel. The result is dereferenced at
    // once, so the panel must be open and the kind must be in its list.
    static ManagerItem& Card(const QString& kind)
    {
        const auto cards = Panel<OpenManagersPanel>()->createdList.Rows<ManagerItem>();
        return **std::ranges::find(cards, kind, &ManagerItem::Kind);
    }

    /// Brings the card's row of the grid into being, and gives the path of its part.
    QString Reveal(const QString& kind, const QString& part)
    {
        RowModel& cards = Panel<OpenManagersPanel>()->createdList;
        // The row has to be focused and given a moment before its path is used, or a click on a
        // card further down would have no item to hit.
        cards.FocusOn(cards.IndexOf(&Card(kind)));
        Pass(0.05);
        return kind + "/" + part;
    }
};

TEST_F(UpgradeCards, EachCardIsBoughtAtItsPriceAndWordsItsEffect)
{
    StartAt(8, [] { Wallet().SetCoins(100'000); });
    Click("menuUpgrades");
    const float criticalBefore = GameData.Critical;
    // A card without a level hides its present effect behind question marks and shows the first
    // gain beside it. ReduceCost holds this effect text.
    EXPECT_EQ(Card("OfflineItem").ReduceCost, "???" + QString("<color=#00ff00> (+3 h)</color>"));

    struct Case {
        const char* kind;
        const char* from;
        const char* to;
    };
    // The texts are those after one purchase: the effect at level 1, then the one level 2 would
    // bring.
    for (const auto& [kind, from, to] : {Case{"ExtraMoneyItem", "10 / min", "20 / min"},
                                         {"ExtraMeatItem", "5 / min", "10 / min"},
                                         {"RubyMadnessItem", "1 / day", "2 / day"},
                                         {"OfflineItem", "3 h", "4 h"},
                                         {"AttackSpeed", "-0.01 s", "-0.02 s"},
                                         {"CriticalHitItem", "+0.25%", "+0.5%"},
                                         {"CriticalHitMultiplier", "x2", "x2.5"},
                                         {"BossTimeItem", "+1 s", "+2 s"},
                                         {"ReduceMonsterHP", "-1%", "-2%"},
                                         {"EggHatchingSpeed", "1%", "2%"},
                                         {"ReduceCostItem", "-1%", "-2%"},
                                         {"AutoClickItem", "disable", "enable"}}) {
        SCOPED_TRACE(kind);
        // The total is worked out before the click, because buying raises the level and with it
        // the card's next price.
        const BigInt spent = GameData.SpendDollars + Card(kind).Price();
        Tap(Reveal(kind, "buy"));
        EXPECT_EQ(GameData.SpendDollars, spent);
        EXPECT_EQ(Card(kind).Count, "1");
        EXPECT_EQ(Card(kind).getTextFrom(), from);
        EXPECT_EQ(Card(kind).getTextTo(), to);
    }
    EXPECT_TRUE(GameData.AutoNextLevel);
    EXPECT_FALSE(IsEnabled("AutoClickItem/buy"));
    // The card's -0.01 s is stored as a positive 0.01, and its +0.25% as the fraction 0.0025.
    EXPECT_FLOAT_EQ(GameData.DPSAttackSpeed, 0.01f);
    EXPECT_FLOAT_EQ(GameData.Critical, criticalBefore + 0.0025f);
    // The discount comes off before the growth, and off neither itself nor the automatic advance.
    EXPECT_EQ(Card("AttackSpeed").BuyPrice, "5,791");
    EXPECT_EQ(Card("ReduceCostItem").Price(), 10'900);
    EXPECT_EQ(Card("AutoClickItem").Price(), 500);
}

TEST_F(UpgradeCards, TheDialogBuysOnceAndNothingIsSoldBeyondTheMaximum)
{
    // The three levels sit around their maximum: 24 is one below it, 99 far above it and 17
    // exactly on it.
    StartAt(8, [] {
        Wallet().SetCoins(20'000'000);
        GameData.ReduceMonsterHP = 24;
        GameData.CriticalHitItem = 99;
        GameData.criticalMultiplier = 17;
    });
    Click("menuUpgrades");
    // A level beyond the maximum is brought down to it, here from 99 to 25.
    EXPECT_EQ(GameData.CriticalHitItem, 25);
    EXPECT_EQ(Card("CriticalHitItem").BuyPrice, "MAX");
    // Level 1 gives x2 and each further level 0.5, so level 17 gives 2 + 16 x 0.5 = 10.
    EXPECT_EQ(Card("CriticalHitMultiplier").getTextFrom(), "x10");
    EXPECT_FALSE(IsEnabled(Reveal("CriticalHitMultiplier", "buy")));

    Click(Reveal("BossTimeItem", "info"));
    EXPECT_THAT(TextOf("ViewManagerInfo/confirm").toStdString(), testing::HasSubstr("2000"));
    Screenshot();
    // A double click on confirm must raise the level by one, not two.
    DoubleClick("ViewManagerInfo/confirm");
    EXPECT_EQ(GameData.BossTimeItem, 1);

    // At level 24 the next step is the last one, so the card already announces MAX.
    EXPECT_EQ(Card("ReduceMonsterHP").getTextTo(), "MAX");
    Click(Reveal("ReduceMonsterHP", "buy"));
    // Taken after the 25th level is paid for, so that confirming in the dialog afterwards must
    // change neither the level nor this sum.
    const BigInt spent = GameData.SpendDollars;
    Click("ReduceMonsterHP/info");
    Click("ViewManagerInfo/confirm");
    EXPECT_EQ(GameData.ReduceMonsterHP, 25);
    EXPECT_EQ(GameData.SpendDollars, spent);
    Screenshot("OpenManagersPanel-end");
}

TEST_F(UpgradeCards, OnlyTheRubyPoolGrowsWhileAwayAndAllThreeAreCollected)
{
    StartAt(8, [] {
        Wallet().SetCoins(6'000);
        GameData.ExtraMoneyItem = 3;
        GameData.ExtraMeatItem = 3;
        GameData.RubyMadnessItem = 2;
        GameData.RubyMadnessTime = Clock::UtcNow();
    });
    const DateTime firstDay = GameData.RubyMadnessTime;
    // Half a day beyond three full days shows whether the ruby pool counts whole days.
    Restart(3.5 * 24 * 3600);
    Click("menuUpgrades");
    EXPECT_FALSE(Shows("collect"));
    Skip(60);
    // One minute of play at level 3 gives 3 x 10 money. The days away added nothing here.
    EXPECT_EQ(TextOf("ExtraMoneyItem/collect"), "+30");
    // The start moves on by the three days paid, so the remaining half day still counts towards
    // the next ruby.
    EXPECT_EQ(GameData.RubyMadnessTime, firstDay.AddDays(3));
    Screenshot();

    const BigInt money = Wallet().Money();
    const BigInt meat = Wallet().Meat();
    const auto rubies = Wallet().Rubies();
    for (const QString kind : {"ExtraMoneyItem", "ExtraMeatItem", "RubyMadnessItem"})
        Click(kind + "/collect");
    EXPECT_EQ(Wallet().Money(), money + 30);
    EXPECT_EQ(Wallet().Meat(), meat + 15);
    // Three days at 2 rubies a day, for level 2.
    EXPECT_EQ(Wallet().Rubies(), rubies + 6);
    EXPECT_FALSE(Shows("collect"));
    EXPECT_EQ(Game::Instance->managersCounterBox->Count(), 0);
}

using BonusTime = GameTest;

TEST_F(BonusTime, DoublesTheRewardUntilItsEndEvenAcrossARestart)
{
    StartAt(8);
    EXPECT_EQ(GameData.Timer, 1);
    GUITimer::Extend(30);
    // Half of the 30 minutes passes while the game is closed, so the bar must come back half full
    // with the reward still doubled.
    Restart(15 * 60);
    EXPECT_EQ(GameData.Timer, 2);
    EXPECT_NEAR(GUITimer::Instance->progress.Fill(), 0.5, 0.02);
    EXPECT_TRUE(TextOf("bonusTime").contains("14:"));

    Click("bonusTime");
    Pass(2);
    EXPECT_EQ(TextOf("ViewTimerExtra/progress"), "Ready for a warp stone");
    EXPECT_FALSE(Shows("ViewTimerExtra/rubies"));
    Screenshot();

    JumpClock(15 * 60);
    // When the time runs out, the factor returns to 1 and both stored times are cleared.
    EXPECT_EQ(GameData.Timer, 1);
    EXPECT_EQ(GameData.timeEnd, 0);
    EXPECT_TRUE(GameData.CurrenTime.IsUnset());
}

} // namespace
} // namespace corvana
