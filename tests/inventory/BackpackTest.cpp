/*
 * Checks the item table and the backpack's rules without opening a window. Rows in backpack.items
 * serve as templates looked up by ID or by picture code, while itemsInBackpack holds what the
 * player owns, either as built entries with stars or as stacks with fragments. The tests add items
 * through Add and its wrappers, then read the result from the entry, the reward list or GameData.
 * The last test turns entries and bare codes into the looks that a cell draws.
 */
#include "base/Record.h"
#include "inventory/items/ItemLooks.h"
#include "platform/Pictures.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using Items = RulesTest;
using Code = BacpackItemEnum;

TEST_F(Items, EveryRowHasTextsAndAPicture)
{
    backpack.Init();
    // The exact count catches rows that are lost as well as rows loaded twice.
    EXPECT_EQ(backpack.items.size(), 142u);
    for (const BackpackPtr& row : backpack.items) {
        EXPECT_FALSE(row->Name.isEmpty() || row->Desc.isEmpty()) << row->ID;
        EXPECT_TRUE(Pictures::Exists(BackpackManager::GetSprite(row->Image))) << row->ID;
    }
}

TEST_F(Items, IdsAndCodesDifferWhereSavesRelyOnIt)
{
    // ID and picture code are separate numbers: rows 3102 and 3103 even cross over, so casting one
    // to the other would pick the wrong egg.
    for (auto [id, code] : {std::pair{1, 0}, {106, 105}, {3102, 3103}, {3103, 3102}, {9000, 3999}, {9002, 4100}})
        EXPECT_EQ(static_cast<int>(backpack.FindRow(id)->Image), code) << id;
    EXPECT_EQ(backpack.FindRow(Code::Sword8)->ID, 106);
    // The IDs have gaps, and a missing one gives null instead of an exception.
    EXPECT_EQ(backpack.FindRow(108), nullptr);
    EXPECT_EQ(backpack.AddEggToBackBack(5, ItemClass::Legendary)->ID, 3102);
    EXPECT_EQ(BackpackManager::GetSprite(Code::EggFragmentEpic), BackpackManager::GetSprite(Code::EggEpic));
}

TEST_F(Items, CodesReadAsTheirNames)
{
    // Code 50 has no name, so its text falls back to the digits.
    for (auto [code, name] :
         {std::pair{0, "Knife1"}, {1018, "Sheld19"}, {7009, "Meat200"}, {8011, "WAEnergy"}, {50, "50"}})
        EXPECT_EQ(ToString(static_cast<Code>(code)), name);
}

TEST_F(Items, ANewEntryIsEitherBuiltOrAStack)
{
    const BackpackPtr shield = backpack.FindRow(1006);
    // An entry needs stars or fragments, but not both: 0 with 0 and 3 with 5 are refused alike.
    EXPECT_THROW(Backpack::New(shield, 0, 0), std::logic_error);
    EXPECT_THROW(Backpack::New(shield, 3, 5), std::logic_error);

    // BackpackID holds the last OID handed out, so with 1000 here the new entry gets 1001.
    GameData.BackpackID = 1000;
    const BackpackPtr built = Backpack::New(shield, 3, 0);
    EXPECT_EQ(ToJsonText(built), R"({"ID":1006,"OID":1001,"Fragments":0.0,"Stars":3})");
    EXPECT_EQ(built->Defence, 60);
    EXPECT_EQ(built->CalculateScore(), 36.0009_m);
    // Building works on a copy. If it wrote to the template, later shields would inherit these
    // stats.
    EXPECT_EQ(shield->Defence, 0);
}

TEST_F(Items, OnlyGrowingStacksOfFragmentsAndEggsAreCapped)
{
    backpack.Add(nullptr, 5, 0, 2);
    // The cap of 9999 applies when a stack grows, not when it is created: 12000 stays, and adding
    // 1 then brings it down to 9999.
    backpack.Add(nullptr, 5, 12000, 0);
    EXPECT_EQ(backpack.FindStack(5)->Fragments, 12000);
    backpack.Add(nullptr, 5, 1, 0);
    EXPECT_EQ(backpack.FindStack(5)->Fragments, 9999);
    // The built item with the same ID is a separate entry and takes no fragments.
    EXPECT_EQ(backpack.itemsInBackpack.front()->Fragments, 0);

    // Meat may pass the cap, 9990 + 20 = 10010, while the same sum for an egg stops at 9999.
    for (auto [code, total] : {std::pair{Code::Meat500, 10010}, {Code::EggRare, 9999}}) {
        EXPECT_EQ(backpack.AddConsumable(9990, code), backpack.FindRow(code));
        EXPECT_EQ(backpack.AddConsumable(20, code)->Fragments, total);
    }
    EXPECT_EQ(backpack.AddConsumable(1, Code::WAEnergy), nullptr);
}

TEST_F(Items, FragmentsCountForTasksOnlyWithARewardList)
{
    GameData.Daily = {TaskOf(CheckListEnum::CollectFragments)};
    RewardRows rows;
    // With no reward list the 5 fragments leave the task alone, so the count below is 7 and not
    // 12.
    backpack.Add(nullptr, 8, 5, 0);
    backpack.Add(&rows, 8, 7, 0);
    backpack.Add(&rows, 106, 0, 3);

    EXPECT_EQ(GameData.Daily[0].Current, 7);
    // A built item is reported as one piece of gear; its 3 stars show up on the entry, not in the
    // reward row.
    EXPECT_THAT(rows, testing::ElementsAre(testing::FieldsAre(RewardTypeEnum::Card, ItemClass::Rare, 8, 7),
                                           testing::FieldsAre(RewardTypeEnum::Gear, ItemClass::Rare, 106, 1)));
    EXPECT_EQ(backpack.itemsInBackpack.back()->Stars, 3);
}

TEST_F(Items, RandomPrizesComeFromTheClassAndFavourEggFragments)
{
    RewardRows rows;
    backpack.AddRandomItemToBackBack(&rows, ItemClass::None, 1);
    EXPECT_TRUE(rows.empty());

    for (int draw = 0; draw < 1000; ++draw)
        backpack.AddRandomItemToBackBack(&rows, ItemClass::Mythical, 1);
    std::set<int> ids;
    for (const RewardList& row : rows)
        ids.insert(row.ItemID);
    // A thousand draws make it practically certain that all eight Mythical rows turn up.
    EXPECT_THAT(ids, testing::ElementsAre(112, 113, 1017, 1018, 2015, 2016, 3104, 3114));
    // Three draws in ten go straight to egg fragments, and the other 700 spread evenly over the
    // eight rows, which include 3114 again: 300 + 87.5. The margin of 50 absorbs chance.
    EXPECT_NEAR(backpack.FindStack(3114)->Fragments.ToDouble(), 300 + 700.0 / 8, 50);
}

TEST_F(Items, AUsedUpStackLeavesTheBackpackButStaysReadable)
{
    backpack.AddConsumable(5, Code::Time5);
    const BackpackPtr stones = backpack.FindOwned(Code::Time5);
    EXPECT_EQ(backpack.RemoveFragments(stones, 2), 3);
    // The return value is what remains. At 0 the entry leaves the list, yet the pointer held here
    // keeps it alive; -1 is kept for a null entry.
    EXPECT_EQ(backpack.RemoveFragments(backpack.itemsInBackpack.front(), 3), 0);
    EXPECT_TRUE(backpack.itemsInBackpack.empty());
    EXPECT_EQ(stones->ID, 6000);
    EXPECT_EQ(backpack.RemoveFragments(nullptr, 1), -1);
}

TEST_F(Items, SeeingAnItemSparesOnlyLaterCopiesTheNewMark)
{
    backpack.AddGearToBackBack(nullptr, 1);
    backpack.AddGearToBackBack(nullptr, 1);
    backpack.MarkSeen(*backpack.itemsInBackpack.front());
    backpack.AddGearToBackBack(nullptr, 1);
    // Seeing the first copy leaves the second one marked, and the third arrives unmarked because
    // the item is known by then.
    EXPECT_EQ(backpack.NewCount(), 1);
    EXPECT_TRUE(backpack.itemsInBackpack[1]->isNew);
}

TEST_F(Items, ALookTellsBuiltWornAndUnbuiltItemsApart)
{
    backpack.Add(nullptr, 3000, 0, 2);
    backpack.Add(nullptr, 3000, 12, 0);
    Backpack& pet = *backpack.itemsInBackpack.front();

    EXPECT_EQ(LookOf(pet).stars, 2);
    EXPECT_TRUE(LookOf(pet).isNew);
    // Holder 0 means nobody, 3 shows that hero's portrait, and 101 stands for the dungeon.
    for (auto [holder, corner] : {std::pair{0, ""}, {3, "heroes/3"}, {101, "icons/dungeon"}}) {
        pet.HerosID = holder;
        EXPECT_EQ(LookOf(pet).wearer, corner);
    }
    EXPECT_EQ(LookOf(*backpack.FindStack(3000)).wearer, "icons/puzzle");
    EXPECT_EQ(LookOf(*backpack.FindStack(3000)).count, "12");
    EXPECT_FALSE(LookOf(Code::Pet1).isNew);
    EXPECT_EQ(LookOf(Code::WAEnergy).picture, "items/8011");
}

} // namespace
} // namespace corvana
