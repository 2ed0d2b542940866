/*
 * Plays one long game through the screen, from the first start until each listed feature has
 * opened. The test walks a table of features: FightUpTo clicks until the required level, Visit
 * opens the feature, tries it and checks the invariants, and every few levels SleepAndComeBack
 * restarts the game after a day away. Each of these steps ends in ReturnToFight, so the next can
 * count on the fight being in view. The check of the save comes last, after the game has quit.
 */
#include "play/Controls.h"
#include "play/Invariants.h"

#include "core/wallet/CurrencyManager.h"
#include "events/fly/ViewFlyReward.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Lifecycle.h"
#include "platform/devices/Consent.h"
#include "support/GameTest.h"
#include "support/Screen.h"

#include <QTest>

namespace corvana {
namespace {

constexpr double Hour = 3600;

/// One player who has nothing but the mouse and what the game gives.
class LongGame : public GameTest {
protected:
    // level is where the feature must open, way the controls to click in order, and panel what
    // must then be showing. use runs while that panel is still open and may be left out.
    struct Feature {
        int level;
        QStringList way;
        QString panel;
        /// What the player does there.
        std::function<void()> use = {};
    };

    /// Clicks the first of these that is within reach, without the cost of drawing.
    bool ClickAny(const QStringList& names)
    {
        QQuickWindow& window = GetScreen().Window();
        const std::vector<Control> controls = ReachableControls(window);
        // The order of the names decides, not the depth on the screen: a reachable "accept" is
        // clicked before a "close" lying above it if it is named first. Among controls with the
        // same name the topmost wins.
        for (const QString& name : names) {
            if (const auto found = std::ranges::find(controls, name, &Control::Name); found != controls.end()) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, found->point);
                return true;
            }
        }
        return false;
    }

    /// Takes what is offered and closes what is open, until the fight has been in view for a moment.
    void ReturnToFight()
    {
        // Two rounds in a row must pass with the fight in view and nothing to click, since a panel
        // may still appear a moment after the last one closed. Any click sets calm back to 0, and
        // 200 rounds without success end the test.
        for (int step = 0, calm = 0; calm < 2; ++step) {
            if (step == 200)
                throw std::runtime_error("The way back to the fight is blocked.");
            const bool clicked = ClickAny({"intro", "accept", "unlock", "close", "claim", "back", "no"});
            calm = clicked || !IsFightInView() ? 0 : calm + 1;
            Skip(0.6, 0.3);
        }
    }

    bool IsFightInView()
    {
        // The lord's control must be reachable as well, because something other than a panel may
        // be covering the fight.
        return !PanelManager::Instance->IsAnyShown() &&
               std::ranges::count(ReachableControls(GetScreen().Window()), "lord", &Control::Name) > 0;
    }

    // Does no fighting if the level is already reached and then only clears the way. The count of
    // steps turns a fight that stalls into an error instead of an endless loop.
    void FightUpTo(int level)
    {
        for (int step = 0; GameData.Level < level; ++step) {
            if (step == 5000)
                throw std::runtime_error("The fight goes no further.");
            if (!IsFightInView())
                ReturnToFight();
            // A living monster is hit at a fixed point of the window. Once it has no health left,
            // the way on is the "next" control, if that is within reach.
            if (GameData.currentMonsterHP > 0)
                QTest::mouseClick(&GetScreen().Window(), Qt::LeftButton, {}, {270, 490});
            else
                ClickAny({"next"});
            Skip(0.6, 0.6);
        }
        // Reaching the level ends the loop at once, so whatever the last step opened is still to
        // be closed.
        ReturnToFight();
    }

    void Visit(const Feature& feature)
    {
        for (const QString& control : feature.way)
            Click(control);
        Skip(2, 0.25);
        EXPECT_TRUE(Shows(feature.panel));
        if (feature.use)
            feature.use();
        // The invariants are checked after the way back, so they also cover rewards claimed while
        // closing panels.
        ReturnToFight();
        Invariants::ExpectNoNegativeBalance();
        Invariants::ExpectSoundBackpack();
    }

    void SleepAndComeBack()
    {
        // What must be identical after the absence. Hero 1 has to exist, as the result of Find is
        // used unchecked.
        const auto progress = [] {
            return std::tuple(GameData.userID, GameData.Level, GameData.globalSubLevel,
                              HeroesManager::Instance->Find(1)->Count,
                              BackpackManager::Instance->itemsInBackpack.size());
        };
        const auto before = progress();
        const BigInt money = CurrencyManager::Instance->Money();
        Restart(25 * Hour);
        EXPECT_EQ(progress(), before);
        // Money may have grown during the 25 hours, so it is only required not to have shrunk.
        EXPECT_GE(CurrencyManager::Instance->Money(), money);
        ReturnToFight();
    }
};

TEST_F(LongGame, FromTheFirstStartToLevel50EveryFeatureOpensAtItsLevel)
{
    const auto hireHero = [this] {
        Click("hero1/buy");
        // Exactly 1, so no earlier step may have hired this hero.
        EXPECT_EQ(HeroesManager::Instance->Find(1)->Count, 1);
    };
    const auto openFreeChest = [this] {
        Click("freeChest");
        Click("ViewFreeChest/buy");
        ClaimRewards();
        EXPECT_FALSE(BackpackManager::Instance->itemsInBackpack.empty());
    };
    const auto greetEveryone = [this] {
        Type("input", "Hello from the foothills");
        Click("send");
        WaitFor([this] { return TextOf("messages").contains("foothills"); });
    };
    const auto spin = [this] {
        // Copied before the click, as the spin changes GameData itself. A spin must cost exactly
        // one, while the train below may take more than one ticket.
        const int spins = GameData.freeSpin;
        Click("spin");
        Skip(15, 0.25);
        EXPECT_EQ(GameData.freeSpin, spins - 1);
    };
    const auto ride = [this] {
        const int tickets = GameData.trainTicket;
        Click("OpenLuckyTrain/start");
        Skip(15, 0.25);
        EXPECT_LT(GameData.trainTicket, tickets);
    };
    const auto catchFly = [this] {
        // Either sign will do: the reward's panel is open, or the counter has already gone up.
        const auto isCaught = [] { return Panel<ViewFlyReward>() || GameData.fliesWithoutAdsUsed > 0; };
        for (int second = 0; second < 600 && !isCaught(); ++second) {
            ClickAny({"fly"});
            Skip(1);
        }
        EXPECT_TRUE(isCaught());
        // Flies are wanted from the launch up to this visit only.
        FliesCome = false;
    };
    // The rows must stand in ascending order of level, since a level is never lost and the loop
    // demands an exact match. Rows may share a level, as the last two do; the second then needs no
    // fight.
    const Feature features[] = {
        {0, {"lord"}, "LordPanel"},
        {GameData.UnlockElementHeros, {"menuHeroes"}, "OpenHerosPanel", hireHero},
        {GameData.UnlockElementBackpack, {"menuBackpack"}, "OpenBackpackPanel"},
        {GameData.UnlockElementUpgrade, {"menuUpgrades"}, "OpenManagersPanel"},
        {GameData.UnlockElementFly, {}, "sky", catchFly},
        {GameData.UnlockElementShop, {"menuAdventure", "shop"}, "OpenShop", openFreeChest},
        {GameData.UnlockElementIncubator, {"menuAdventure", "incubator"}, "ViewIncubator"},
        {GameData.UnlockElementChat, {"menuChat"}, "OpenChat", greetEveryone},
        {GameData.UnlockElementFriends, {"menuAdventure", "friends"}, "OpenFriends"},
        {GameData.UnlockElementCalendar, {"calendarButton"}, "OpenCalendar"},
        {GameData.UnlockElementCheckList, {"checkListButton"}, "OpenCheckList"},
        {GameData.UnlockElementExpedition, {"menuAdventure", "expedition"}, "OpenExpeditionPanel"},
        {GameData.UnlockElementLuckyWheel, {"wheelButton"}, "OpenSpinOfWheel", spin},
        {GameData.UnlockElementDungeon, {"menuAdventure", "dungeons"}, "caveCanvas"},
        {GameData.UnlockElementMarketplace, {"menuAdventure", "marketplace"}, "OpenOnlineShop"},
        {GameData.UnlockElementLuckyTrain, {"wheelButton", "otherGame"}, "OpenLuckyTrain", ride},
        {GameData.UnlockElementMergeItems, {"menuBackpack", "tab3", "openMerge"}, "ViewMerge"},
        {GameData.UnlockElementMergeItems, {"mergeEvent"}, "WeaponryAppreciationPanel"},
    };

    // Set ahead of Launch, like the outcome of the consent, so that both hold from the first
    // moment of the game.
    FliesCome = true;
    Consent::SetOutcome(Consent::Outcome::Form);
    Launch();
    Skip(8, 0.25);
    int levelAtDawn = 0;
    for (const Feature& feature : features) {
        SCOPED_TRACE(feature.panel.toStdString());
        // Tested before the fight, so it goes by the level of the previous feature. If that was 7,
        // the first night comes now and the next one not before level 12.
        if (GameData.Level >= levelAtDawn + 5) {
            SleepAndComeBack();
            levelAtDawn = GameData.Level;
        }
        FightUpTo(feature.level);
        // Also fails if the fight went past the level, as the feature would then not be seen at
        // the moment it opens.
        ASSERT_EQ(GameData.Level, feature.level);
        Visit(feature);
        // The expectations inside the visit do not stop the test. This does, so that one broken
        // feature does not drag failures into all that follow.
        ASSERT_FALSE(HasFailure());
    }
    Screenshot("MainScreen-level50");

    Lifecycle::RequestQuit();
    WaitFor(&Lifecycle::HasQuit);
    // Has to come after the quit, because it empties GameData and fills it again from the save.
    Invariants::ExpectSaveSurvivesLoading();
}

} // namespace
} // namespace corvana
