/*
 * Fills the catalogue and moves items into and out of the player's backpack. The add operations
 * first settle on a catalogue row, by ID, by code or by a draw, and then either grow a stack
 * already owned or append a new entry made by Backpack::New. Consumables find their stack by code,
 * other rewards by catalogue ID. Init has to fill the catalogue before a row can be found. Changes
 * that can alter the number of new entries end in CheckNew, which passes the count to the game's
 * badge.
 */
#include "inventory/items/BackpackManager.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/text/Language.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/ItemCatalogue.h"
#include "platform/Random.h"

#include <algorithm>

namespace corvana {

namespace {

constexpr double EggFragmentChance = 0.3;

// Gives the stored object itself, not a copy, so writing through the result changes the catalogue
// row or the owned entry. The list must hold no null pointers.
BackpackPtr FirstItem(const std::vector<BackpackPtr>& list, auto matches)
{
    const auto found = std::ranges::find_if(list, [&](const BackpackPtr& item) { return matches(*item); });
    return found == list.end() ? nullptr : *found;
}

BackpackPtr RandomItem(const std::vector<BackpackPtr>& list, auto matches)
{
    // Only the pointers are copied, so the filter leaves the caller's list whole and the pick is
    // still the stored row.
    std::vector<BackpackPtr> candidates = list;
    std::erase_if(candidates, [&](const BackpackPtr& item) { return !matches(*item); });
    return candidates.empty() ? nullptr : candidates[Random::Int(0, static_cast<int>(candidates.size()))];
}

void AppendRewardRow(RewardRows* rewList, RewardTypeEnum type, const Backpack& item, const Decimal& value)
{
    if (rewList)
        rewList->push_back({type, item.ItemClass, item.ID, value});
}

// Legendary and Rare fragments count for two tasks: 5 Rare ones add 5 to the general task and 5 to
// the Rare one. Other classes count for the general task alone.
void UpdateFragmentTasks(ItemClass itemClass, const Decimal& amount)
{
    if (amount <= 0)
        return;
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectFragments, amount);
    if (itemClass == ItemClass::Legendary)
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectFragmentsLegendary, amount);
    else if (itemClass == ItemClass::Rare)
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::CollectFragmentsRare, amount);
}

} // namespace

void BackpackManager::Init()
{
    if (isInitialized)
        return;
    items = BuildItemCatalogue();
    isInitialized = true;
    // Has to follow the build, because it walks the finished rows and fills in the texts that the
    // builder leaves empty.
    LoadLanguage();
}

void BackpackManager::LoadLanguage()
{
    for (const BackpackPtr& row : items) {
        row->Name = Language::Load("Backpack/Item" + QString::number(row->ID));
        row->Desc = Language::Load("Item/desc." + QString::number(row->ID));
    }
}

QString BackpackManager::GetSprite(BacpackItemEnum code)
{
    struct SharedIcon {
        int First;
        int Last;
        const char* Picture;
    };
    static constexpr SharedIcon icons[] = {
        {3999, 3999, "icons/dollar"},      {4000, 4099, "icons/cash"},       {4100, 4199, "icons/packOfRubies"},
        {5000, 5099, "icons/puzzle"},      {6000, 6099, "icons/warpStone"},  {6999, 6999, "icons/meat"},
        {7000, 7099, "icons/packOfMeat"},  {8000, 8000, "icons/binoculars"}, {8001, 8001, "icons/trainTicket"},
        {8002, 8002, "icons/dynamite25"},  {8003, 8003, "icons/dynamite50"}, {8004, 8004, "icons/dynamite100"},
        {8010, 8010, "icons/dungeonCoin"},
    };
    // Comes to 3100 - 3110 = -10, so EggFragmentRare, 3111, shows items/3101, the picture of
    // EggRare. This needs both runs to list the classes in the same order.
    constexpr int fragmentToEgg =
        static_cast<int>(BacpackItemEnum::EggCommon) - static_cast<int>(BacpackItemEnum::EggFragmentCommon);

    const int number = static_cast<int>(code);
    if (IsEggFragment(code))
        return QString("items/%1").arg(number + fragmentToEgg);
    // IsFragments has no lower bound, so negative codes are kept out here and end at the default
    // picture.
    if (number >= 0 && (IsFragments(code) || IsEgg(code)))
        return QString("items/%1").arg(number);
    for (const auto& [first, last, picture] : icons) {
        if (number >= first && number <= last)
            return picture;
    }
    // Reached by codes outside every range, such as WAEnergy at 8011.
    return "icons/lordDefault";
}

BackpackPtr BackpackManager::FindRow(int id) const
{
    return FirstItem(items, [id](const Backpack& row) { return row.ID == id; });
}

BackpackPtr BackpackManager::FindRow(BacpackItemEnum code) const
{
    return FirstItem(items, [code](const Backpack& row) { return row.Image == code; });
}

BackpackPtr BackpackManager::FindRow(ItemType type, ItemClass itemClass) const
{
    return FirstItem(items, [&](const Backpack& row) { return row.ItemType == type && row.ItemClass == itemClass; });
}

BackpackPtr BackpackManager::RandomRow(ItemClass itemClass, std::initializer_list<ItemType> types) const
{
    return RandomItem(items, [&](const Backpack& row) {
        return row.ItemClass == itemClass && std::ranges::count(types, row.ItemType) > 0;
    });
}

// Pays no heed to stars, so for a gear code it may give a built item; FindStack is the look-up
// that tells fragments apart.
BackpackPtr BackpackManager::FindOwned(BacpackItemEnum code) const
{
    return FirstItem(itemsInBackpack, [code](const Backpack& entry) { return entry.Image == code; });
}

BackpackPtr BackpackManager::FindByOID(int oid) const
{
    return FirstItem(itemsInBackpack, [oid](const Backpack& entry) { return entry.OID == oid; });
}

BackpackPtr BackpackManager::FindStack(int id) const
{
    // A built item and its fragments share the catalogue ID. Without the test on the stars,
    // fragments could be added to a built sword.
    return FirstItem(itemsInBackpack, [id](const Backpack& entry) { return entry.ID == id && entry.Stars == 0; });
}

Decimal BackpackManager::CountOf(BacpackItemEnum code) const
{
    const BackpackPtr stack = FindOwned(code);
    return stack ? stack->Fragments : 0;
}

bool BackpackManager::OwnsAny(ConsumableType type) const
{
    return std::ranges::find(itemsInBackpack, type, &Backpack::consumableType) != itemsInBackpack.end();
}

// An unknown ID adds nothing and leaves the reward list as it was. For a built item `fragments` is
// ignored.
void BackpackManager::Add(RewardRows* rewList, int itemID, const Decimal& fragments, int star)
{
    const BackpackPtr row = FindRow(itemID);
    if (!row)
        return;
    if (star <= 0) {
        AddItemToBackBack(rewList, fragments, row);
        return;
    }
    // The stars go on a copy, because setting them on the row would change the catalogue itself.
    const BackpackPtr starred = row->Clone();
    starred->Stars = star;
    AddGearToBackBack(rewList, starred);
}

void BackpackManager::AddItemToBackBack(RewardRows* rewList, const Decimal& fragments, const BackpackPtr& item)
{
    // Goes first, so that when Backpack::New throws, as it does for a new stack of zero fragments,
    // no reward has been listed.
    Stack(item, fragments);
    if (!rewList)
        return;
    AppendRewardRow(rewList, RewardTypeEnum::Card, *item, fragments);
    UpdateFragmentTasks(item->ItemClass, fragments);
}

void BackpackManager::AddRandomItemToBackBack(RewardRows* rewList, ItemClass itemClass, int fragments, int star)
{
    // Drawn once, ahead of the filter, so that all rows are judged by the same outcome.
    const bool eggFragment = Random::Fraction() < EggFragmentChance;
    const BackpackPtr pick = RandomItem(items, [&](const Backpack& row) {
        if (row.ItemClass != itemClass)
            return false;
        if (eggFragment)
            return row.ItemType == ItemType::Egg && row.consumableType == ConsumableType::Fragment;
        // Egg fragments pass here too, so they can also turn up when the draw above fails.
        return row.ItemType != ItemType::Pet && row.ItemType != ItemType::Consumable;
    });
    if (!pick)
        return;

    if (star > 0) {
        Append(Backpack::New(pick, star, fragments));
        AppendRewardRow(rewList, RewardTypeEnum::Gear, *pick, star);
    } else {
        Stack(pick, fragments);
        AppendRewardRow(rewList, RewardTypeEnum::Card, *pick, fragments);
    }
    UpdateFragmentTasks(itemClass, fragments);
}

void BackpackManager::AddRandomGearToBackBack(RewardRows* rewList, ItemType type, ItemClass itemClass)
{
    if (const BackpackPtr pick = RandomRow(itemClass, {type}))
        AddGearToBackBack(rewList, pick);
}

// `item` must not be null, as its stars are read before Backpack::New can check it. New makes its
// own copy, so the object passed in never becomes the owned entry.
void BackpackManager::AddGearToBackBack(RewardRows* rewList, const BackpackPtr& item)
{
    const BackpackPtr entry = Backpack::New(item, std::max(item->Stars, 1), 0);
    Append(entry);
    AppendRewardRow(rewList, RewardTypeEnum::Gear, *entry, 1);
}

void BackpackManager::AddGearToBackBack(RewardRows* rewList, int id)
{
    if (const BackpackPtr row = FindRow(id))
        AddGearToBackBack(rewList, row);
}

// A count of 0 is accepted only while a stack exists; beginning a new one with it makes
// Backpack::New throw.
BackpackPtr BackpackManager::AddConsumable(int count, BacpackItemEnum type)
{
    if (const BackpackPtr stack = FindOwned(type)) {
        stack->Fragments += count;
        // Only eggs are capped here: 9990 and 20 more end at 9999.
        if (stack->ItemType == ItemType::Egg)
            stack->Fragments = std::min<Decimal>(stack->Fragments, MaxStack);
        return stack;
    }

    const BackpackPtr row = FindRow(type);
    if (!row) {
        Log::Warning(QString("Item of type %1 not found in current or base item list.").arg(ToString(type)));
        return nullptr;
    }
    const BackpackPtr entry = Backpack::New(row, 0, count);
    itemsInBackpack.push_back(entry);
    // Raised after the entry is in the list, so that a listener can already find it there.
    onConsumableAdded(entry);
    return row;
}

BackpackPtr BackpackManager::AddEggToBackBack(int count, ItemClass itemClass)
{
    // The eggs precede their fragments in the catalogue.
    const BackpackPtr egg = FindRow(ItemType::Egg, itemClass);
    // Hands over the code, not the ID: the Legendary egg has ID 3102 but code 3103, and
    // AddConsumable searches by code.
    return egg ? AddConsumable(count, egg->Image) : nullptr;
}

// Matches by pointer, so an equal copy removes nothing. The parameter is a copy of the pointer,
// which keeps the entry alive for the look at isNew after the erase.
void BackpackManager::RemoveItem(BackpackPtr bp)
{
    if (std::erase(itemsInBackpack, bp) > 0 && bp->isNew)
        CheckNew();
}

Decimal BackpackManager::RemoveFragments(BackpackPtr bp, const Decimal& count)
{
    if (!bp)
        return -1;
    // Asking for more than there is also empties the entry: 8 out of 5 gives 0, and the shortfall
    // is not reported.
    if (count >= bp->Fragments) {
        RemoveItem(bp);
        return 0;
    }
    bp->Fragments -= count;
    return bp->Fragments;
}

void BackpackManager::RemoveHeroesID(int itemID)
{
    if (const BackpackPtr row = FindRow(itemID))
        row->HerosID = 0;
}

// Changes this entry and the IDs that Backpack::New consults, but not other entries already owned
// with the same ID. The badge stays as it is until CheckNew runs.
void BackpackManager::MarkSeen(Backpack& entry)
{
    entry.isNew = false;
    // Repeats would only grow the save, whose upload has a size limit.
    if (std::ranges::count(isNotNew, entry.ID) == 0)
        isNotNew.push_back(entry.ID);
}

int BackpackManager::NewCount() const
{
    return static_cast<int>(std::ranges::count_if(itemsInBackpack, &Backpack::isNew));
}

void BackpackManager::CheckNew() const
{
    if (Game::Instance)
        Game::Instance->SetBackpackCounterBox(NewCount());
}

// The badge is refreshed after the push, so that its count includes the new entry.
void BackpackManager::Append(BackpackPtr entry)
{
    itemsInBackpack.push_back(std::move(entry));
    CheckNew();
}

void BackpackManager::Stack(const BackpackPtr& item, const Decimal& fragments)
{
    // The surplus is dropped when a stack grows past the limit: 9990 and 20 more give 9999, and 11
    // are lost.
    if (const BackpackPtr stack = FindStack(item->ID))
        stack->Fragments = std::min<Decimal>(stack->Fragments + fragments, MaxStack);
    else
        Append(Backpack::New(item, 0, fragments));
}

} // namespace corvana
