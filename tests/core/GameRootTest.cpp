/*
 * Launches the game against a controlled network, clock and settings store and checks what its
 * root does: creating or loading an account, adding up lord power, filling the top bar and badges,
 * turning the day and week, and announcing unlocked features. Input goes through the GameTest
 * fixture; results are read from the screen, the manager singletons and the global GameData. Where
 * a test writes GameData directly, it calls the matching refresh itself or moves time on before it
 * checks.
 */
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "core/time/NearestHourCalculator.h"
#include "core/unlocks/NewUnlockManager.h"
#include "core/unlocks/TurningOnGameElements.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "shell/panels/MessageBox.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

using GameRoot = GameTest;

constexpr double Day = 24 * 3600;

// Builds an item from the first catalogue entry of the type, which must exist because the search
// result is dereferenced at once. A wearer of 0 leaves the item spare, while a cave slot number
// marks a pet as placed. The item goes straight into the list, so nothing here recalculates any
// totals.
BackpackPtr GiveBuiltItem(ItemType type, int wearer)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    BackpackPtr item = Backpack::New(*std::ranges::find(backpack.items, type, &Backpack::ItemType), 2, 0);
    item->HerosID = wearer;
    backpack.itemsInBackpack.push_back(item);
    return item;
}

TEST_F(GameRoot, ANewGameHasAnAccountAStrongHeroAndNoFeaturesYet)
{
    Start();
    EXPECT_EQ(Settings::GetString("userId"), GameData.userID);
    EXPECT_THAT(GameData.userName.toStdString(), testing::MatchesRegex("g-[1-9][0-9]{6}"));
    EXPECT_EQ(GameData.Damage, 8010);
    EXPECT_EQ(TextOf("stat"), "3,200");
    EXPECT_EQ(TextOf("money"), "1,010") << "the first automatic hit has killed the first monster";
    EXPECT_EQ(TextOf("level"), "Level 1");
    EXPECT_TRUE(IsEnabled("next"));
    EXPECT_FALSE(Shows("menuBackpack"));
    Screenshot("MainScreen-new");
}

TEST_F(GameRoot, ABlankOrUnknownAccountBecomesANewGame)
{
    // Three spaces and a well-formed but unknown id take the same path: both are replaced by a new
    // id of 16 characters.
    for (const char* stored : {"   ", "AAAAAAAAAAAAAAAA"}) {
        Settings::SetString("userId", stored);
        Launch();
        WaitFor([] { return Game::Instance->gameStarted; });
        EXPECT_EQ(GameData.userID.size(), 16);
        EXPECT_NE(Settings::GetString("userId"), stored);
        // Without quitting, the second stored id would meet a game that is already running.
        Quit();
    }
}

TEST_F(GameRoot, AFailedLoadKeepsTheAccountAndLeavesTheGameUnstarted)
{
    Settings::SetString("userId", "AAAAAAAAAAAAAAAA");
    // A server error says nothing about whether the account exists, so the stored id has to
    // survive. Replacing it, as for an unknown account, would cut the player off from the save.
    Script("v1/Save/Load.php", 500, "");
    Launch();
    WaitFor([] { return Panel<MessageBox>() != nullptr; });
    EXPECT_FALSE(Game::Instance->gameStarted);
    EXPECT_FALSE(IsEnabled("lord"));
    EXPECT_EQ(Settings::GetString("userId"), "AAAAAAAAAAAAAAAA");
}

TEST_F(GameRoot, TheStartWaitsForAConnectionAndThenGoesOnOnce)
{
    Network::SetReachable(false);
    Launch();
    Pass(7);
    EXPECT_FALSE(Game::Instance->gameStarted);

    Network::SetReachable(true);
    // Closing one box can bring up another, so they are dismissed until none is left, with time to
    // settle in between.
    while (auto* box = Panel<MessageBox>()) {
        box->HandleCancel();
        Settle();
    }
    EXPECT_TRUE(Game::Instance->gameStarted);
    // However many boxes were dismissed, a single log line shows that the new game was created
    // once.
    EXPECT_EQ(std::ranges::count(LogLines, "Create New Game..."), 1);
}

TEST_F(GameRoot, LordPowerCountsSpareGearButNotHammersOrPlacedItems)
{
    StartAt(3);
    const BackpackPtr sword = GiveBuiltItem(ItemType::Sword, 0);
    GiveBuiltItem(ItemType::Hammer, 0);
    GiveBuiltItem(ItemType::Pet, Backpack::FirstCaveSlot);
    // The items were put in the list by hand, so the total must be worked out again before it is
    // read.
    Game::Instance->CalculateLordPower();
    // Beyond the hero's own figures only the sword adds anything: the hammer drops out by its type
    // and the pet by its cave slot.
    EXPECT_EQ(GameData.LordPower,
              GameData.Damage + GameData.DPS + GameData.Defense + sword->Damage + sword->DPS + sword->Defence);
}

TEST_F(GameRoot, TheTopBarAndTheBadgesFollowTheState)
{
    StartAt(4, [] {
        GameData.CollectMeat = 200;
        CurrencyManager::Instance->SetMeats(12'500);
    });
    Game& game = *Game::Instance;
    EXPECT_EQ(game.managersCounterBox->Count(), 1);
    Skip(16);
    EXPECT_EQ(game.managersCounterBox->Count(), 0);

    GameData.UnlockMeat = true;
    game.UpdateUI();
    EXPECT_EQ(TextOf("stat"), "12.5K");

    // The counts are powers of two, so a sum tells exactly which ones went in. Level 4 gives 1 + 2
    // = 3, level 5 adds the incubator's 4 for 7, level 19 adds 8 for 15 and level 29 adds 16 for
    // 31.
    GameData.freeChestCount = 1;
    GameData.friendCount = 2;
    GameData.incubatorEnds = 4;
    GameData.expeditionCount = 8;
    GameData.marketCount = 16;
    for (const auto& [level, count] : {std::pair{3, 0}, {4, 3}, {5, 7}, {19, 15}, {29, 31}}) {
        GameData.Level = level;
        game.SetShopCounterBox();
        EXPECT_EQ(game.shopCounterBox->Count(), count) << "level " << level;
    }
}

TEST_F(GameRoot, TheDayTurnsAtNoon)
{
    const DateTime noon = DateTime::Utc(2030, 3, 4, 12);
    // Noon itself still belongs to the old day: one second before and exactly at noon the target
    // is that noon, and one second later it is the next one. The weekly target lies seven days
    // after the daily one.
    for (const auto& [offset, days] : {std::pair{-1, 0}, {0, 0}, {1, 1}}) {
        Clock::SetUtc(noon.AddSeconds(offset));
        EXPECT_EQ(ResetHour.GetNearestTargetHour(false), noon.AddDays(days));
        EXPECT_EQ(ResetHour.GetNearestTargetHour(true), noon.AddDays(days + 7));
    }
}

TEST_F(GameRoot, MissedResetsRunOnceAndTheWeekFreesTheCavePets)
{
    StartAt(3);
    QStringList resets;
    GameTimeManager::Instance->onRestardDay.Add(Game::Instance, [&] { resets << "day"; });
    GameTimeManager::Instance->onRestardWeek.Add(Game::Instance, [&] { resets << "week"; });
    const BackpackPtr pet = GiveBuiltItem(ItemType::Pet, Backpack::LastCaveSlot);
    GameData.Dungeon.Pet3 = pet->OID;
    GameData.freeSpin = 0;
    GameData.maxRubby = 0;

    // Three days contain several missed noons but must raise the daily event just once, and they
    // are too short for the weekly one.
    JumpClock(3 * Day);
    EXPECT_EQ(resets.join(' '), "day");
    EXPECT_EQ(GameData.freeSpin, 6);
    EXPECT_EQ(GameData.maxRubby, 2);
    // Whole days leave the time of day alone, so 21 hours to the next noon means the clock stands
    // near 15:00; the 60 s allow for time spent in the test.
    EXPECT_NEAR(GameTimeManager::GetSecondToResetDay, 21 * 3600, 60);

    JumpClock(30 * Day);
    EXPECT_EQ(resets.join(' '), "day day week");
    // The pet's link is kept on both sides, as an id in the dungeon state and as a slot on the
    // item, and the weekly reset must clear both.
    EXPECT_EQ(GameData.Dungeon.Pet3, 0);
    EXPECT_EQ(pet->HerosID, 0);
}

TEST_F(GameRoot, TheFirstBossUnlocksThreeButtonsAndTwoAnnouncements)
{
    Start();
    while (GameData.Level == 0) {
        WaitFor([&] { return IsEnabled("next"); });
        Pass(0.6);
        Tap("next");
    }
    for (const QString feature : {"Backpack", "Heroes"}) {
        WaitFor([&] { return Shows("tapToContinue"); });
        EXPECT_EQ(TextOf("unlockTitle"), "Unlocked: " + feature);
        Screenshot("NewUnlock");
        Click("unlock");
        Pass(0.5);
    }
    EXPECT_FALSE(Shows("unlock"));
    EXPECT_TRUE(Shows("menuBackpack") && Shows("menuHeroes") && Shows("menuAdventure"));
    EXPECT_FALSE(Shows("menuUpgrades"));

    Restart();
    EXPECT_FALSE(Shows("unlock"));
}

TEST_F(GameRoot, AnnouncementsQueueInTheirOwnOrderNotByLevel)
{
    Start();
    GameData.Level = 24;
    TurningOnGameElements::Self->Check();
    // The second check must not queue anything twice, which the exact list below would reveal.
    TurningOnGameElements::Self->Check();

    std::vector<NewUnlock::UnlockElementEnum> shown;
    // Closing an announcement makes way for the next after a short pause; the loop ends when the
    // queue returns null.
    while (NewUnlock* announcement = NewUnlockManager::Instance->Current()) {
        shown.push_back(announcement->unlockElementEnum);
        announcement->Close();
        Pass(0.5);
    }
    using enum NewUnlock::UnlockElementEnum;
    EXPECT_THAT(shown, testing::ElementsAre(Backpack, Heros, Chat, Shop, Updates, Incubator, Friends, Fly, Calendar,
                                            CheckList, Wheel, Dungeon));
}

} // namespace
} // namespace corvana
