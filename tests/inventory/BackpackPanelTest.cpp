/*
 * Checks the backpack from its price and sorting rules up to clicks in its window. The rule tests
 * call the calculations directly. The window tests put items into the bag, open a tab, act on a
 * cell and then compare the stock, the wallet and the heroes with the values before. Items are
 * held by pointer, so a test can ask later whether one is still owned. Many actions use a double
 * click, to make sure that a hurried second click neither pays nor takes twice.
 */
#include "BackpackWindow.h"

#include "economy/rewards/ViewRewardList.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/backpack/CardSorter.h"
#include "inventory/backpack/SelectBackpackItem.h"
#include "inventory/gear/GearUpgrade.h"
#include "inventory/gear/ViewItem.h"
#include "inventory/gear/ViewPetSell.h"
#include "inventory/items/ClassFragments.h"
#include "platform/Clock.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using enum ItemClass;
using testing::Contains;
using testing::HasSubstr;

constexpr int SteelSword = 101;
constexpr int RareSword = 105;
constexpr int LegendarySword = 109;
constexpr int EpicSword = 111;

using GearRules = RulesTest;

TEST_F(GearRules, UpgradesGrowDearerWithStarsAndClass)
{
    // The price grows with the stars until it levels off at 100,000 from 17 stars on.
    for (auto [stars, price] : {std::pair{1, 100}, {2, 100}, {3, 500}, {16, 50'000}, {17, 100'000}, {24, 100'000}})
        EXPECT_EQ(GearUpgrade::NeededCurrenty(stars), price) << stars;
    // One more star doubles the need, as from 4 to 8 for Rare, while a higher class needs fewer at
    // the same stars: at 4 stars 16 for Common but 4 for Rare.
    for (auto [rarity, stars, needed] : {std::tuple{Common, 4, 16},
                                         {Rare, 4, 4},
                                         {Rare, 5, 8},
                                         {Legendary, 8, 8},
                                         {Epic, 8, 4},
                                         {Epic, 9, 8},
                                         {Mythical, 16, 4}})
        EXPECT_EQ(GearUpgrade::NeededFragments(stars, rarity), needed) << stars;
}

TEST_F(GearRules, APetsMeatIsExact)
{
    for (auto [rarity, stars, meat] : {std::tuple{Common, 1, 100_m}, {Common, 5, 336.16_m}, {Epic, 2, 4500_m}})
        EXPECT_EQ(ViewPetSell::GetValueFromClass(rarity, stars), meat);
}

TEST_F(GearRules, BuiltItemsStandBeforeStacksAndTheBestFirst)
{
    const auto make = [&](int id, int stars, int count) { return Backpack::New(backpack.FindRow(id), stars, count); };
    // Zero stars mark a stack and a count of 0 a built item. Class decides before stars, so the
    // Epic sword with 3 stars precedes the Legendary one with 5; equal stacks are ordered by
    // count, 9 before 4.
    const std::vector sorted{make(EpicSword, 3, 0), make(LegendarySword, 5, 0), make(LegendarySword, 2, 0),
                             make(EpicSword, 0, 2), make(RareSword, 0, 9),      make(RareSword, 0, 4),
                             make(3104, 0, 50)};
    // Starting from the reverse order, no pair stands right by chance.
    std::vector shuffled(sorted.rbegin(), sorted.rend());
    std::ranges::sort(shuffled, CardSorter());
    EXPECT_EQ(shuffled, sorted);
}

TEST_F(BackpackWindow, TabsShowTheirOwnEntriesAndWhatIsNew)
{
    StartAt(10);
    for (const BackpackPtr& row : Bag().items) {
        // All choices derive from the ID, so every run fills the same bag and the pictures stay
        // comparable. ID 101, a sword, is marked as seen because 101 % 5 is 1, but is not given,
        // as neither 4 nor 11 divides it.
        const int seed = row->ID;
        if (seed % 5 != 0)
            Bag().isNotNew.push_back(row->ID);
        if (!row->IsGear() && row->ID < 9000 && seed % 3 != 0)
            Give(row->ID, 0, 1 + seed % 23);
        else if (row->IsGear() && seed % 4 == 0)
            Give(row->ID, 1 + seed % GearUpgrade::MaxStars(row->ItemClass));
        else if (row->IsGear() && seed % 11 == 0)
            Give(row->ID, 0, 1 + seed % 13);
    }
    Wear(Give(113, 7), &Hero::WeaponID);

    Click("menuBackpack");
    // The flag follows the panel: set while it is open and cleared when the same menu button
    // closes it.
    EXPECT_TRUE(GameData.UnlockMeat);
    EXPECT_TRUE(Shows("news1"));
    EXPECT_FALSE(Shows("news3"));
    Screenshot();
    Click("tab1");
    Screenshot("OpenBackpackPanel-weapons");
    Click("tab2");
    Screenshot("OpenBackpackPanel-pets");
    Click("tab3");
    EXPECT_EQ(CountOf("cell"), 0);
    EXPECT_FALSE(IsEnabled("openMerge"));
    Screenshot("OpenBackpackPanel-others");
    Click("menuBackpack");
    EXPECT_FALSE(GameData.UnlockMeat);
}

TEST_F(BackpackWindow, AHugeBackpackMakesOnlyTheCellsInSight)
{
    StartAt(10);
    // The items go straight into the list. The number of cells must depend on the visible area and
    // not on the 5,000 entries, in the tab as well as in the selection panel.
    for (int count = 0; count < 5000; ++count)
        Bag().itemsInBackpack.push_back(Backpack::New(Bag().FindRow(SteelSword), 1, 0));
    OpenTab(1);
    Scroll("cell[12]", 20);
    EXPECT_LT(CountOf("cell"), 60);
    PanelManager::Instance->Open<SelectBackpackItem>()->Init(ItemType::Knife);
    Settle();
    EXPECT_LT(CountOf("SelectBackpackItem/cell"), 60);
}

TEST_F(BackpackWindow, AnUpgradeStopsAtTheClassMaximumAndStrengthensTheWearer)
{
    StartAt(10);
    const BackpackPtr sword = Give(SteelSword, 3);
    const BackpackPtr duplicate = Give(SteelSword, 4);
    Give(SteelSword, 1);
    Give(SteelSword, 0, 4);
    Give(5000, 0, 14);
    Wear(sword, &Hero::WeaponID);
    Wallet().SetCoins(5000);
    const Decimal damage = GameData.Damage;

    OpenTab(1);
    ClickCell(sword);
    // A worn item cannot be taken apart.
    EXPECT_FALSE(IsEnabled("disassemble"));
    EXPECT_TRUE(Shows("updateDot"));
    EXPECT_THAT(TextOf("ViewItem/critical").toStdString(), HasSubstr("1.5%"));
    Screenshot();
    Click("upgrade");
    EXPECT_FALSE(IsEnabled("ViewUpgadeItem/upgrade"));
    Click("duplicate");
    // The two choices are the built swords with 4 stars and 1 star; the stack of fragments and the
    // sword being upgraded are not offered.
    EXPECT_EQ(CountOf("SelectBackpackItem/cell"), 2);
    Screenshot();
    ClickCell(duplicate, "SelectBackpackItem");
    Click("duplicate");
    // Taking the duplicate out again must disable the upgrade, or it could run without its second
    // item.
    Click("remove");
    EXPECT_FALSE(IsEnabled("ViewUpgadeItem/upgrade"));
    Click("duplicate");
    ClickCell(duplicate, "SelectBackpackItem");
    Screenshot();
    const BigInt spent = GameData.SpendDollars;
    DoubleClick("ViewUpgadeItem/upgrade");

    // Five stars are the maximum for this Common sword. The upgrade takes the duplicate, 12 of the
    // 14 class fragments and 500 coins, once despite the double click.
    EXPECT_EQ(sword->Stars, 5);
    EXPECT_FALSE(Owns(duplicate));
    EXPECT_EQ(ClassFragments::CountOf(Common), 2);
    EXPECT_EQ(GameData.SpendDollars - spent, 500);
    EXPECT_GT(GameData.Damage, damage);
    EXPECT_TRUE(Shows("maxText"));
    EXPECT_FALSE(Shows("upgrade"));

    // The OID outlives the restart, so it finds the same sword among the reloaded items.
    const int oid = sword->OID;
    Restart();
    EXPECT_EQ(Bag().FindByOID(oid)->Stars, 5);
}

TEST_F(BackpackWindow, DisassembledGearBuildsAnotherItem)
{
    StartAt(10);
    const BackpackPtr scrap = GiveFirst(ItemType::Shield, Epic, 1);
    const BackpackPtr exchanged = Give(EpicSword, 0, 6);

    OpenTab(1);
    ClickCell(exchanged);
    EXPECT_FALSE(IsEnabled("upgrade2"));
    Click("close");
    ClickCell(scrap);
    Click("disassemble");
    Screenshot();
    DoubleClick("confirm");
    EXPECT_FALSE(Owns(scrap) || Panel<ViewItem>());
    // The shield yields 8 class fragments, once. They form a stack of their own, which is the
    // second cell beside the sword's stack.
    EXPECT_EQ(ClassFragments::CountOf(Epic), 8);
    EXPECT_EQ(CountOf("cell"), 2);

    ClickCell(exchanged);
    Screenshot();
    Click("upgrade2");
    Type("quantity", "5");
    PressKey(Qt::Key_Return);
    Screenshot();
    DoubleClick("exchange");
    // 6 + 5 exchanged = 11, which leaves 3 class fragments. Building takes 10, so one sword
    // fragment remains.
    EXPECT_EQ(TextOf("fragments2"), "11/10");
    EXPECT_FALSE(Shows("upgrade"));
    DoubleClick("upgrade2");
    EXPECT_EQ(exchanged->Fragments, 1);
    EXPECT_EQ(Bag().itemsInBackpack.back()->Stars, 1);

    ClickCell(exchanged);
    EXPECT_FALSE(IsEnabled("upgrade"));
    Click("close");
    // 7 sword fragments and the 3 left of the class make exactly 10, so this build empties both
    // stacks and leaves the two finished swords as the only cells. The view was closed first so
    // that it opens with the new count.
    exchanged->Fragments = 7;
    ClickCell(exchanged);
    DoubleClick("upgrade");
    EXPECT_FALSE(Owns(exchanged) || ClassFragments::StackOf(Epic));
    EXPECT_EQ(CountOf("cell"), 2);
    EXPECT_EQ(AchievementManager::Instance->Find(AchievementEnum::EpicGear)->Current, 2);
}

TEST_F(BackpackWindow, PacksPayOnceAndLooseRubiesKeepTheirCount)
{
    StartAt(10);
    const BackpackPtr packs = Give(4101, 0, 5);
    const BackpackPtr stones = Give(6002, 0, 2);
    const BackpackPtr rubies = Give(9002, 0, 7);
    const BackpackPtr fragments = Give(5001, 0, 12);
    Wallet().SetRubies(100);

    Click("menuBackpack");
    ClickCell(packs);
    // Two steps up from 1 select 3 packs. They pay 5 rubies each, 100 + 15 = 115, and 2 packs
    // stay.
    Click("ViewConsumable/plus");
    Click("ViewConsumable/plus");
    Screenshot();
    DoubleClick("use");
    EXPECT_EQ(Wallet().Rubies(), 115);
    EXPECT_EQ(packs->Fragments, 2);

    ClickCell(stones);
    Click("ViewConsumable/plus");
    Click("use");
    EXPECT_FALSE(Owns(stones));
    // Two stones of 15 minutes each add up to 1,800 seconds. The end time is checked against 29
    // minutes to leave room for the time the test itself takes.
    EXPECT_EQ(GameData.timeEnd, 1800);
    EXPECT_GT(GameData.CurrenTime, Clock::UtcNow().AddMinutes(29));
    EXPECT_EQ(Badge(), 2);

    ClickCell(rubies);
    EXPECT_EQ(TextOf("ViewConsumableFragment/value"), "x7");
    Click("close");
    // Looking at loose rubies must not consume them.
    EXPECT_EQ(rubies->Fragments, 7);
    ClickCell(fragments);
    Screenshot();
    Click("close");
    EXPECT_FALSE(Shows("news0"));
}

TEST_F(BackpackWindow, TheTopBarShowsAPacksMeatWhileNoHitRedrawsIt)
{
    StartAt(10);
    const BackpackPtr pack = Give(7000, 0, 1);
    GameData.currentMonsterHP = 0;
    // Meat starts at 0, so the 500 in the bar is what the pack gave.
    Wallet().SetMeats(0);
    Click("menuBackpack");
    ClickCell(pack);
    Click("use");
    EXPECT_EQ(TextOf("stat"), "500");
}

TEST_F(BackpackWindow, ASoldPetLeavesItsWearer)
{
    StartAt(10);
    // Measured before the pet is put on, so the same value after the sale shows that its whole
    // bonus has gone.
    const Decimal power = GameData.Damage + GameData.DPS;
    const BackpackPtr pet = GiveFirst(ItemType::Pet, Rare, 5);
    Wear(pet, &Hero::PetID);
    Wallet().SetMeats(0);

    OpenTab(2);
    ClickCell(pet);
    Screenshot("ViewItem-pet");
    Click("sell");
    Screenshot();
    DoubleClick("ViewPetSell/sell");
    EXPECT_EQ(Wallet().Meat(), 1680);
    // The pet itself is gone; the one entry left is a stack of 10 fragments that the sale gives in
    // addition to the meat.
    ASSERT_EQ(Bag().itemsInBackpack.size(), 1u);
    EXPECT_EQ(Bag().itemsInBackpack.front()->Fragments, 10);
    EXPECT_EQ(HeroesManager::Instance->heroList.back().PetID, 0);
    EXPECT_EQ(GameData.Damage + GameData.DPS, power);
    EXPECT_TRUE(Panel<ViewRewardList>());
}

TEST_F(BackpackWindow, MergingClimbsOneClassUnlessThereIsNothingToGive)
{
    StartAt(49, [] { GameData.lastTicketLevel = 50; });
    for (int count = 0; count < 3; ++count)
        GiveFirst(ItemType::Knife, Epic, 1);
    OpenTab(3);
    Click("openMerge");
    FillMergeSlots();
    Click("ViewMerge/merge");
    // The refused merge plays the error sound and must leave all three knives in the bag.
    EXPECT_THAT(Sounds, Contains("UIError"));
    EXPECT_EQ(Bag().itemsInBackpack.size(), 3u);
    Click("close");

    Bag().itemsInBackpack.clear();
    Give(RareSword, 2);
    const BackpackPtr shield = GiveFirst(ItemType::Shield, Rare, 1);
    Give(106, 1);
    Give(107, 4);
    Click("openMerge");
    Screenshot("ViewMerge-empty");
    FillMergeSlots();
    Screenshot();
    const Decimal points = Wallet().Points();
    Click("ViewMerge/merge");
    // Four items were in the bag; three are merged into one, which leaves the shield and the new
    // Legendary item. The count is asserted because the last entry is read next.
    ASSERT_EQ(Bag().itemsInBackpack.size(), 2u);
    EXPECT_TRUE(Owns(shield));
    EXPECT_EQ(Bag().itemsInBackpack.back()->ItemClass, Legendary);
    EXPECT_EQ(Wallet().Points() - points, 100);
    EXPECT_TRUE(Panel<ViewRewardList>());
}

} // namespace
} // namespace corvana
