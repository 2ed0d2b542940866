/*
 * Copies the running game's state into a SaveData record with Capture, and puts such a record back
 * with Restore. Both first check that the managers exist, so a missing one throws before anything
 * has been copied or overwritten. Restore then works in a fixed order: plain values and
 * currencies, the backpack, and after it the heroes and the cave, which look up their items in the
 * rebuilt backpack by number. Who wears an item is not read from the item's saved entry but
 * derived again from the heroes and cave slots that name it.
 */
#include "persistence/save/SaveState.h"

#include "base/Log.h"
#include "core/wallet/CurrencyManager.h"
#include "events/achievements/AchievementManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Clock.h"
#include "shell/ads/AdManager.h"

#include <set>
#include <stdexcept>

namespace corvana::SaveState {

namespace {

// RestoreBackpack starts its search for the highest item number here. An empty backpack leaves
// BackpackID at 1000, while saved numbers 1004 and 1010 leave it at 1010.
constexpr int LowestBackpackID = 1000;

void RequireServices()
{
    if (!CurrencyManager::Instance || !BackpackManager::Instance || !HeroesManager::Instance ||
        !AchievementManager::Instance || !AdManager::Instance)
        throw std::logic_error("A service that holds saved state is missing.");
}

/// A record does not always overwrite these, and they must not pass from one account to the next.
void ForgetPreviousAccount()
{
    // A freshly constructed state supplies the starting values, so they need not be repeated here.
    const GameState initial;
    GameData.binoculars = initial.binoculars;
    GameData.wAData = initial.wAData;
    GameData.RubyMadnessTime = initial.RubyMadnessTime;
}

void RestoreGameData(const SaveData& save)
{
    // Capture walks the same pairs of fields in the other direction, so a pair listed in Mirrors
    // is both saved and restored.
    SaveData::Mirrors(save, [](const auto& saved, auto& live) { live = saved; });
    GameData.LevelStart = save.Level;
    // The record counts in hundredths: 25 becomes 0.25.
    GameData.DPSAttackSpeed = static_cast<float>(save.AttakSpeedItem) * 0.01f;
    if (save.RubyMadnessItem > 0)
        GameData.RubyMadnessTime = save.RubyMadnessTime;
    // An optional field that the record lacks leaves the live value as it is.
    GameData.sellSlot = save.sellSlot.value_or(GameData.sellSlot);
    GameData.SellTimeB = save.SellTimeB.value_or(GameData.SellTimeB);
    if (save.Wad)
        GameData.wAData = save.Wad;
    // A list in the record replaces the whole map, even when it is empty; without a list the map
    // stays untouched.
    if (save.newUnlocked) {
        GameData.newUnlocked.clear();
        for (const QString& feature : *save.newUnlocked)
            GameData.newUnlocked[feature] = true;
    }

    // The start-up adds the heroes' share afterwards.
    GameData.Damage = 10;
    GameData.DPS = 0;
    GameData.Critical = 0;
}

// Only the number, stars and fragments come from the save. Everything else is cloned from the
// item's row, so a changed item definition also reaches items saved earlier. The entry starts out
// worn by nobody, and ActualizeHeroID links it later.
BackpackPtr RebuildEntry(const Backpack& row, const Backpack& saved)
{
    BackpackPtr entry = row.Clone();
    entry->HerosID = 0;
    entry->OID = saved.OID;
    entry->Stars = saved.Stars;
    entry->Fragments = saved.Fragments;
    if (entry->IsGear() && entry->Stars > 0)
        entry->Calculate();
    return entry;
}

void RestoreBackpack(const SaveData& save)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    backpack.itemsToSell = save.ItemsSell.value_or(backpack.itemsToSell);
    backpack.isNotNew = save.isNotNew.value_or(backpack.isNotNew);
    const std::set<int> seenItems(backpack.isNotNew.begin(), backpack.isNotNew.end());
    // With no list in the record and none in the live game, nothing is known about seen items, and
    // no entry is marked new. An empty list in the record is different: it says that nothing has
    // been seen, so every entry is new.
    const bool knowsSeenItems = save.isNotNew || !seenItems.empty();

    backpack.itemsInBackpack.clear();
    GameData.BackpackID = LowestBackpackID;
    std::set<int> usedNumbers;
    for (const BackpackPtr& saved : save.Items) {
        // Capture can write null entries, and an ID may have no row; both are left out of the
        // backpack.
        const BackpackPtr row = saved ? backpack.FindRow(saved->ID) : nullptr;
        if (!row)
            continue;
        const BackpackPtr entry = RebuildEntry(*row, *saved);
        entry->isNew = knowsSeenItems && !seenItems.contains(entry->ID);
        GameData.BackpackID = std::max(GameData.BackpackID, entry->OID);
        if (entry->Image == BacpackItemEnum::Binoculars)
            GameData.binoculars = entry->Fragments.ToInt();
        // Heroes and cave slots refer to items by this number, so it must be unique. The first
        // entry with a number stays in the backpack.
        if (usedNumbers.insert(entry->OID).second)
            backpack.itemsInBackpack.push_back(entry);
    }
}

// The link is either a hero's ID or a cave slot's number, as HerosID holds both. Number 0 stands
// for an empty slot, and a number that is not in the backpack is ignored.
void ActualizeHeroID(int oid, int link)
{
    if (const BackpackPtr entry = oid != 0 ? BackpackManager::Instance->FindByOID(oid) : nullptr)
        entry->HerosID = link;
}

void RestoreHeroes(const SaveData& save)
{
    std::set<int> restored;
    for (const Hero& saved : save.Heroes) {
        // A hero listed twice is taken from the first record, so the second cannot link further
        // items.
        if (!restored.insert(saved.ID).second)
            continue;
        Hero* hero = HeroesManager::Instance->Find(saved.ID);
        if (!hero) {
            Log::Warning(QString("Nie znaleziono bohatera ID: %1. Wpis z zapisu zostanie pominięty.").arg(saved.ID));
            continue;
        }
        hero->Count = saved.Count;
        hero->WeaponID = saved.WeaponID;
        hero->PetID = saved.PetID;
        hero->ShieldID = saved.ShieldID;
        for (const int oid : {hero->WeaponID, hero->PetID, hero->ShieldID})
            ActualizeHeroID(oid, hero->ID);
    }
}

void RestoreAchievements(const SaveData& save)
{
    for (const Achievement& saved : save.Achievements) {
        Achievement* achievement = AchievementManager::Instance->Find(saved.ID);
        // An unknown achievement costs only its own progress; the rest of the list is still
        // restored.
        if (!achievement) {
            Log::Warning(QString("Nie znaleziono osiągnięcia ID: %1").arg(static_cast<int>(saved.ID)));
            continue;
        }
        achievement->Current = saved.Current;
        achievement->Stars = saved.Stars;
        achievement->Claimed = saved.Claimed;
        if (achievement->HasStarToCollect())
            GameData.LordNewAchievement = true;
    }
}

void RestoreCave(const SaveData& save)
{
    if (!save.Dungeon)
        return;
    GameData.Dungeon = *save.Dungeon;
    // The slot number advances for empty places too. With Pet1 at 0 and Pet2 at 1007, item 1007
    // gets FirstCaveSlot + 1.
    int slot = Backpack::FirstCaveSlot;
    for (const int oid : {save.Dungeon->Pet1, save.Dungeon->Pet2, save.Dungeon->Pet3})
        ActualizeHeroID(oid, slot++);
}

} // namespace

SaveData Capture()
{
    RequireServices();
    SaveData save;
    SaveData::Mirrors(save, [](auto& saved, const auto& live) { saved = live; });
    // Until the offline income has been paid, the old leave time must stay, or that income would be lost.
    if (GameData.offlineTaken)
        save.lastSaveGameTime = Clock::UtcNow();
    // RestoreGameData reads the time under the same condition, so the two must change together.
    if (GameData.RubyMadnessItem > 0)
        save.RubyMadnessTime = GameData.RubyMadnessTime;
    save.sellSlot = GameData.sellSlot;
    save.SellTimeB = GameData.SellTimeB;
    save.Dungeon = GameData.Dungeon;
    save.Wad = GameData.wAData;
    save.newUnlocked.emplace();
    for (const auto& [feature, announced] : GameData.newUnlocked) {
        // Only announced features are listed; one that is present but false comes back as absent
        // from the map.
        if (announced)
            save.newUnlocked->push_back(feature);
    }

    const CurrencyManager& wallet = *CurrencyManager::Instance;
    save.Dollars = wallet.Money();
    save.Rubies = wallet.Rubies();
    save.Meat = wallet.Meat();

    const BackpackManager& backpack = *BackpackManager::Instance;
    // Copies, since the record is written out while the game goes on.
    save.Items.reserve(backpack.itemsInBackpack.size());
    for (const BackpackPtr& entry : backpack.itemsInBackpack)
        save.Items.push_back(entry ? std::make_shared<Backpack>(*entry) : nullptr);
    save.ItemsSell = backpack.itemsToSell;
    save.isNotNew = backpack.isNotNew;
    save.Heroes = HeroesManager::Instance->heroList;
    save.Achievements = AchievementManager::Instance->GetAchievementsForSave();
    save.da = AdManager::Instance->dailyAds;
    return save;
}

void Restore(const SaveData& save)
{
    RequireServices();
    // An empty user ID means that no account came before. The reset has to precede the restoring
    // steps, or it would wipe the values they have just set.
    if (!GameData.userID.isEmpty() && GameData.userID != save.AccountId)
        ForgetPreviousAccount();
    RestoreGameData(save);

    CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.SetCoins(save.Dollars);
    wallet.SetMeats(save.Meat);
    wallet.SetRubies(save.Rubies);

    // In this order, a pet that both a hero and a cave slot name ends up in the cave.
    RestoreBackpack(save);
    RestoreHeroes(save);
    RestoreCave(save);
    RestoreAchievements(save);
    AdManager::Instance->dailyAds = save.da;
    // Waiting chests follow from the saved time; those of the previous account must not stay.
    GameData.freeChestCount = 0;
    // Raised last, so an exception on the way does not mark a half-restored game as loaded.
    GameData.GameLoaded = true;
}

} // namespace corvana::SaveState
