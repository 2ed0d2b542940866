/*
 * Checks the global game state after play and reports to the running test instead of returning a
 * result. Wearers collects who wears what from the heroes and cave slots, and ExpectSoundBackpack
 * holds that against what the backpack entries say. ExpectSaveSurvivesLoading uses SaveText before
 * and after a reload, with the backpack check in between, and leaves the reloaded state in place.
 */
#include "play/Invariants.h"

#include "base/Record.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/save/SaveState.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace corvana::Invariants {

namespace {

/// The wearer of each worn entry, as the heroes and the cave slots have it.
std::map<int, int> Wearers()
{
    std::map<int, int> wearers;
    const auto wear = [&](int oid, int wearer) {
        // 0 stands for an empty place and may occur many times. Any other number may be inserted
        // once; a second wearer fails the check and the first one stays in the map.
        EXPECT_TRUE(oid == 0 || wearers.emplace(oid, wearer).second) << "entry " << oid << " is worn twice";
    };
    for (const Hero& hero : HeroesManager::Instance->heroList) {
        for (const int oid : {hero.WeaponID, hero.ShieldID, hero.PetID})
            wear(oid, hero.ID);
    }
    // Cave slots count as wearers under numbers of their own: Pet1 has FirstCaveSlot, Pet2 the
    // next and Pet3 the one after.
    int slot = Backpack::FirstCaveSlot;
    for (const int oid : {GameData.Dungeon.Pet1, GameData.Dungeon.Pet2, GameData.Dungeon.Pet3})
        wear(oid, slot++);
    return wearers;
}

QString SaveText()
{
    return ToJsonText(SaveState::Capture(), DecimalStyle::Compact);
}

} // namespace

void ExpectNoNegativeBalance()
{
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    EXPECT_GE(wallet.Money(), BigInt(0));
    EXPECT_GE(wallet.Meat(), BigInt(0));
    EXPECT_GE(wallet.Rubies(), 0);
    EXPECT_GE(GameData.Dungeon.Coins, 0);
    EXPECT_GE(GameData.Dungeon.Energy, 0);
    EXPECT_GE(GameData.binoculars, 0);
    EXPECT_GE(GameData.trainTicket, 0);
    EXPECT_GE(GameData.freeSpin, 0);
    EXPECT_GE(GameData.freeChestCount, 0);
}

void ExpectSoundBackpack()
{
    std::map<int, int> wearers = Wearers();
    std::vector<int> numbers;
    numbers.reserve(BackpackManager::Instance->itemsInBackpack.size());
    const Decimal none;
    for (const BackpackPtr& entry : BackpackManager::Instance->itemsInBackpack) {
        numbers.push_back(entry->OID);
        // Only entries without stars are held to a fragment count of zero or more.
        if (entry->Stars <= 0 && entry->Fragments < none)
            ADD_FAILURE() << "A negative stack of item " << entry->ID;
        // Extracting takes the wearer out of the map, so whatever remains after the loop is worn
        // without being in the backpack. An entry nobody wears must have 0 in HerosID.
        const auto worn = wearers.extract(entry->OID);
        if (entry->HerosID != (worn ? worn.mapped() : 0))
            ADD_FAILURE() << "Entry " << entry->OID << " takes " << entry->HerosID << " for its wearer";
    }
    EXPECT_THAT(wearers, testing::IsEmpty()) << "worn, but not owned";
    // The set drops repeats: the numbers 4, 7, 7 leave a set of 2 against a list of 3.
    EXPECT_EQ(QSet<int>(numbers.begin(), numbers.end()).size(), std::ssize(numbers)) << "entries share a number";
}

void ExpectSaveSurvivesLoading()
{
    const QString first = SaveText();
    const std::optional<SaveData> record = FromJsonText<SaveData>(first);
    ASSERT_TRUE(record) << first;
    // Starts from a blank state, so that a GameData value which Restore fails to set cannot
    // survive from before and hide the loss.
    GameData = {};
    SaveState::Restore(*record);
    ExpectSoundBackpack();

    const QString second = SaveText();
    // Shows 160 characters around the first difference instead of two whole saves. A difference at
    // 500 shows 420 to 579, one at 30 starts at 0. If the texts are equal, the mismatch lies at
    // the end and both excerpts are the same tail.
    const qsizetype from = std::max<qsizetype>(std::ranges::mismatch(first, second).in1 - first.begin() - 80, 0);
    EXPECT_EQ(first.mid(from, 160), second.mid(from, 160));
}

} // namespace corvana::Invariants
