/*
 * Checks how a stored save becomes game state and how that state becomes a save again. Restore
 * takes a record through its text form and DeserializeSave into GameData and the managers, and
 * Saved goes the other way through a snapshot, its text and a parse. The tests cover an unchanged
 * round trip, values worked out on load, missing keys, a change of account and values of the wrong
 * type. They work on shared game state, so the order of the restores within a test matters.
 */
#include "LateGameSave.h"

#include "core/unlocks/TurningOnGameElements.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/save/LoadGame.h"
#include "persistence/save/SaveState.h"
#include "platform/Clock.h"
#include "support/GameTest.h"

namespace corvana {
namespace {

class SaveRecord : public GameTest {
protected:
    // The managers that the helpers reach through Instance have to exist first, so the game is
    // started before each test body runs.
    SaveRecord() { Start(); }

    // Writing the record to text first sends it through the same reader as a stored save. A record
    // that the reader refuses fails here at value().
    static void Restore(const Json& save) { SaveState::Restore(LoadGame::DeserializeSave(save.Write()).value()); }
    static QString SavedText() { return LoadGame::SerializeSaveData(LoadGame::CreateSaveDataSnapshot()); }
    static Json Saved() { return Json::Parse(SavedText()).value(); }
    // Dereferences the result at once, so the entry has to be in the backpack.
    static Backpack& Entry(int oid) { return *BackpackManager::Instance->FindByOID(oid); }
};

TEST_F(SaveRecord, ALateGameSurvivesLoadAndSaveUnchanged)
{
    Json expected = LateGameSave();
    ASSERT_EQ(expected.Size(), 103);
    // With this flag set, the snapshot would carry the current time in place of the stored
    // lastSaveGameTime, and the texts would differ.
    GameData.offlineTaken = false;
    Restore(expected);

    // These two lists are saved whole, with the entries that the stored text left out.
    const Json saved = Saved();
    // The stored hero and achievement have to be among the saved ones. The saved lists then
    // replace the expected ones, so the text comparison below still covers all the other keys.
    for (const char* key : {"Heroes", "Achievements"}) {
        EXPECT_THAT(saved[key].Items(), testing::Contains(expected[key][0]));
        expected.Set(key, saved[key]);
    }
    EXPECT_EQ(SavedText(), expected.Write());
}

TEST_F(SaveRecord, TheRestoreRebuildsWhatTheRecordLeavesOut)
{
    Json save = LateGameSave();
    Json items = save["Items"];
    // Repeats OID 1200 under another ID. Entry 1200 still has ID 101 afterwards, so the first
    // entry with an OID wins.
    items.Append(Json::Object({{"ID", 102}, {"OID", 1200}, {"Stars", 1}}));
    items.Append(Json::Object({{"ID", 987654}, {"OID", 5000}, {"Stars", 1}}));
    items.Append(nullptr);
    Json heroes = save["Heroes"];
    heroes.Append(Json::Object({{"ID", 1}, {"Count", 3}})).Append(Json::Object({{"ID", 99}}));

    Restore(save.Set("Items", items).Set("Heroes", heroes));

    EXPECT_EQ(BackpackManager::Instance->itemsInBackpack.size(), 3u) << "repeated and unknown entries are dropped";
    // The kept entries have the OIDs 1200, 5 and 6, and the result is the highest of them. The
    // 5000 of the unknown entry does not count.
    EXPECT_EQ(GameData.BackpackID, 1200);
    EXPECT_EQ(Entry(1200).ID, 101);
    EXPECT_GT(Entry(1200).Damage, Entry(1200).BaseDamage);
    EXPECT_EQ(Entry(1200).HerosID, 1);
    // OID 5 is both the PetID of hero 1 and Pet1 of the dungeon, and the dungeon's claim shows as
    // 100.
    EXPECT_EQ(Entry(5).HerosID, 100) << "the cave slot wins over the hero";
    // The isNotNew list holds item ID 101, which is the ID of entry 1200. Entry 5 has ID 3000,
    // which is not listed, so it counts as new.
    EXPECT_FALSE(Entry(1200).isNew);
    EXPECT_TRUE(Entry(5).isNew);
    EXPECT_EQ(GameData.binoculars, 7);
    EXPECT_EQ(HeroesManager::Instance->Find(1)->Count, 250);
    EXPECT_FLOAT_EQ(GameData.DPSAttackSpeed, 0.25f);
    EXPECT_EQ(GameData.LevelStart, 400);
    EXPECT_EQ(GameData.GameNextDayReset.ToString(), save["FreeSpinNext"].ToString());
    EXPECT_TRUE(GameData.LordNewAchievement);
}

TEST_F(SaveRecord, MissingKeysReadAsZeroAndNothingPassesToAnotherAccount)
{
    Restore(LateGameSave());
    // Names the account that is already loaded. Plain values fall back to zero, but the dungeon,
    // wAData and RubyMadnessTime keep what the first restore gave them. An unknown key or another
    // version number does not stop the load.
    Restore(Json::Object({{"AccountId", GameData.userID}, {"version", 9}, {"unknown", 1}}));
    EXPECT_EQ(GameData.freeSpin, 0);
    EXPECT_EQ(GameData.BackpackID, 1000);
    EXPECT_EQ(GameData.Dungeon.Coins, 31);
    EXPECT_EQ(GameData.wAData->id, 7);
    EXPECT_FALSE(GameData.RubyMadnessTime.IsUnset());
    EXPECT_EQ(Saved()["RubyMadnessTime"], "0001-01-01T00:00:00") << "it is saved only with the upgrade";

    // A different account ID clears even the values that the restore before it had kept.
    Restore(Json::Object({{"AccountId", "ANOTHER000000002"}}));
    EXPECT_EQ(GameData.wAData->id, 0);
    EXPECT_EQ(GameData.binoculars, 0);
    EXPECT_TRUE(GameData.RubyMadnessTime.IsUnset());
}

TEST_F(SaveRecord, AWrongValueAnywhereFailsTheWholeRead)
{
    // A null Level or Rate fails, although leaving the key out is fine. In the Items list a null
    // entry is merely dropped, as the restore test above shows.
    for (const char* text : {"", "null", "[]", "{", R"({"Level":"high"})", R"({"Level":null})", R"({"Rate":null})",
                             R"({"timeNextEgg":"soon"})", R"({"Items":[{"ID":{}}]})", R"({"Dungeon":7})"})
        EXPECT_FALSE(LoadGame::DeserializeSave(text)) << text;
}

TEST_F(SaveRecord, AnnouncedFeaturesKeepTheOrderInWhichTheyCameAlsoAcrossALoad)
{
    // Checking at level 1 and then at level 6 announces the features in two steps, so the saved
    // list has to follow the order of arrival.
    for (int level : {1, 6}) {
        GameData.Level = level;
        TurningOnGameElements::Self->Check();
    }
    Json announced = Json::Array({"Backpack", "Heros", "Chat", "Shop", "Updates", "Incubator", "Fly"});
    EXPECT_EQ(Saved()["newUnlocked"], announced);

    // After this the order can come only from the saved record, and the feature of level 7 has to
    // join at the end.
    Restart();
    EXPECT_EQ(Saved()["newUnlocked"], announced);
    GameData.Level = 7;
    TurningOnGameElements::Self->Check();
    EXPECT_EQ(Saved()["newUnlocked"], announced.Append("Friends"));
}

TEST_F(SaveRecord, TheLeaveTimeMovesOnOnlyOnceTheOfflineIncomeIsPaid)
{
    const DateTime left = GameData.lastSaveGameTime = Clock::UtcNow().AddHours(-5);
    GameData.offlineTaken = false;
    EXPECT_EQ(LoadGame::CreateSaveDataSnapshot().lastSaveGameTime, left);
    GameData.offlineTaken = true;
    EXPECT_EQ(LoadGame::CreateSaveDataSnapshot().lastSaveGameTime, Clock::UtcNow());
    // The snapshot carries the new time, but taking it does not write that time back into
    // GameData.
    EXPECT_EQ(GameData.lastSaveGameTime, left);
}

} // namespace
} // namespace corvana
