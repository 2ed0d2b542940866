/*
 * Runs longer journeys across several panels to check that they agree. One sword is built, worn
 * and upgraded while the top bar's figure is followed and then compared after a restart; an egg
 * goes from the backpack into a nest while the badge is watched.
 */
#include "BackpackWindow.h"

#include "base/Record.h"
#include "inventory/nests/Hatching.h"

namespace corvana {
namespace {

using Outfitting = BackpackWindow;

TEST_F(Outfitting, ASwordBuiltWornAndUpgradedShowsInTheTopBarAndLasts)
{
    constexpr int steelSword = 101;
    StartAt(10, [] { Wallet().SetCoins(5000); });
    const BackpackPtr fragments = Give(steelSword, 0, 23);
    Give(5000, 0, 6);
    const auto build = [&] {
        ClickCell(fragments);
        Click("upgrade2");
        return Bag().itemsInBackpack.back();
    };

    OpenTab(1);
    const BackpackPtr sword = build();
    // The second sword is the duplicate that the upgrade uses up later.
    build();
    Click("menuHeroes");
    EXPECT_EQ(TextOf("stat"), "3,200");
    Click("hero1/buy");
    Click("hero1/open");
    Click("automatic");
    Click("ViewHero/close");
    EXPECT_EQ(TextOf("stat"), "3,220");

    OpenTab(1);
    ClickCell(sword);
    Click("upgrade");
    Click("duplicate");
    Click("SelectBackpackItem/cell");
    Click("ViewUpgadeItem/upgrade");
    Click("ViewItem/close");
    Click("menuBackpack");
    EXPECT_EQ(TextOf("stat"), "3,240");

    // Items and heroes are written out as text, so one comparison covers all their saved fields,
    // including who wears what.
    const auto possessions = [] {
        return ToJson(Bag().itemsInBackpack).Write() + ToJson(HeroesManager::Instance->heroList).Write();
    };
    const QString before = possessions();
    Restart();
    EXPECT_EQ(possessions(), before);
    EXPECT_EQ(TextOf("stat"), "3,240");
}

TEST_F(Outfitting, AnUnseenEggThatGoesIntoANestLeavesTheBadge)
{
    StartAt(10);
    Give(3101, 0, 1);
    // The egg was never looked at in the backpack, so moving it to the nest must itself lower the
    // count.
    EXPECT_EQ(Badge(), 1);
    Click("incubatorButton");
    Click("nest[0]");
    Click("SelectBackpackItem/cell");
    EXPECT_EQ(Hatching::Record(0)->ID, 3101);
    EXPECT_EQ(Badge(), 0);
}

} // namespace
} // namespace corvana
