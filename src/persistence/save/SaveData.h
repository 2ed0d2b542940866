/*
 * Defines the record that a save writes out and a load reads back. Layout is the one list of
 * stored fields with their keys, and the other two methods walk over it: Fields hands every field
 * to the JSON code, while Mirrors pairs the plain copies with their live counterparts in GameData.
 * A field therefore takes part in saving only when it has both a member and a line in Layout, and
 * one listed as own also needs code outside this struct to move it between the record and the
 * game.
 */
#pragma once

#include "core/state/GameData.h"
#include "events/achievements/Achievement.h"
#include "inventory/heroes/Hero.h"
#include "inventory/items/Backpack.h"
#include "inventory/items/SBackpack.h"

namespace corvana {

/// The player's whole lasting state at one moment. A key that a stored text lacks reads as zero or as absent.
struct SaveData {
    int version = 2;
    // Mirrors GameData.userID. LoadGame compares it, trimmed, with the device's account before it
    // uses the local snapshot, so a snapshot written for another account is ignored.
    QString AccountId;
    // Dollars, Rubies and Meat are listed as own in Layout. Mirrors skips them, so the snapshot
    // and the restore must each set them explicitly.
    BigInt Dollars;
    std::int64_t Rubies = 0;
    BigInt Meat;
    int Level = 0;
    QString YourName;
    int NameCCount = 0;
    int LordIconID = 0;
    QString googleID;
    Decimal points;
    float GSMusic = 0;
    float GSEffects = 0;
    bool GSVibrator = false;
    int subLevel = 0;
    int maxSubLevel = 0;
    int globalSubLevel = 0;
    // The braces give the enum the value zero, whether or not an enumerator has that number;
    // without them a fresh record could hold an indeterminate value.
    UIManagerChest freeChestType{};
    int freeChestAd = 0;
    bool AutoNextLevel = false;
    int ReduceCostItem = 0;
    int CriticalHitItem = 0;
    int BossTimeItem = 0;
    int ExtraMoneyItem = 0;
    BigInt CollectDollar;
    int RubyMadnessItem = 0;
    int CollectRubies = 0;
    // This spelling is part of the save format and differs from GameData's ReduceMonsterHP. With
    // another key in Layout, saves already written would read as zero here.
    int ReduceMonsteHP = 0;
    int OfflineItem = 0;
    int criticalMultiplier = 0;
    int AttakSpeedItem = 0;
    int EggHatchingSpeed = 0;
    BigInt GlobalDollars;
    BigInt SpendDollars;
    BigInt GlobalMeat;
    BigInt SpendMeat;
    std::int64_t SpendRubies = 0;
    std::int64_t GlobalMonsterKills = 0;
    std::int64_t GlobalRubies = 0;
    int calendarOpened = 0;
    int freeSpin = 0;
    int CalendarNewDay = 0;
    int maxDollar = 0;
    int maxMeat = 0;
    int maxRubby = 0;
    int maxGear = 0;
    int maxFragmentRare = 0;
    int maxFragmentEpic = 0;
    double flyCooldownMinutes = 0;
    int expeditionType = 0;
    ExpeditionStatusEum expeditionStatus{};
    int expeditionLevel = 0;
    int ExtraMeatItem = 0;
    Decimal CollectMeat;
    bool SpinWheelSA = false;
    // GameSaveManager raises this when the game goes to the background, so a timed save in between
    // stores the total without the stretch that is still running.
    std::int64_t Online = 0;
    DateTime lastSaveGameTime;
    DateTime lastOpenChestTime;
    DateTime RubyMadnessTime;
    DateTime calendarTime;
    DateTime timeNextEgg;
    DateTime FreeSpinNext;
    DateTime CurrenTime;
    DateTime GameNextWeekReset;
    DateTime timeShopMeat;
    DateTime expeditionTime;
    DateTime timeShopFragments;
    DateTime calendarStartTime;
    std::int64_t timeEnd = 0;
    int achPoints = 0;
    Gender gender{};
    int flag = 0;
    bool Rate = false;
    int trainTicket = 0;
    int lastTicketLevel = 0;
    int trainAd = 0;
    // Each nest has a key of its own instead of a place in a list, so a seventh would need a new
    // member and a new line in Layout. An absent nest stays different from one that holds default
    // values.
    std::optional<Nest> nest1;
    std::optional<Nest> nest2;
    std::optional<Nest> nest3;
    std::optional<Nest> nest4;
    std::optional<Nest> nest5;
    std::optional<Nest> nest6;
    std::vector<int> CalendarDays;
    std::vector<CalendarRewardEnum> CalendarRewards;
    std::vector<CalendarRewardEnum> CalendarRewardsP;
    std::vector<ChestState> DailyGlobal;
    std::vector<ChestState> WeeklyGlobal;
    // Optional, so that a missing list and an empty one stay different after a load; a plain
    // vector such as WeeklyGlobal is empty in both cases.
    std::optional<std::vector<int>> sellSlot;
    std::optional<std::vector<int>> SellTimeB;
    std::vector<Hero> Heroes;
    std::vector<BackpackPtr> Items;
    std::optional<std::vector<SBackpack>> ItemsSell;
    std::vector<SimpleTask> Daily;
    std::vector<SimpleTask> Weekly;
    std::vector<BuyGearCart> ShopFragment;
    std::vector<Achievement> Achievements;
    std::vector<QString> BlockUser;
    std::optional<std::vector<int>> isNotNew;
    std::optional<std::vector<QString>> newUnlocked;
    // The type is written with its namespace because the member has the same name, which would
    // otherwise hide the type inside this struct.
    std::optional<corvana::Dungeon> Dungeon;
    int LDCave = 0;
    std::optional<WAData> Wad;
    int da = 0;

    /// The save format: these spellings, in this order. A mirrored field is a plain copy of the GameData field named
    /// beside it; the others have rules of their own in the snapshot and the restore.
    static void Layout(auto& self, auto&& own, auto&& mirrored)
    {
        // Each line gives the stored key, the member and, for a mirrored field, a pointer to the
        // field in GameData. The compiler cannot check the key against the member, so a mix-up
        // between two fields of the same type builds without complaint and puts values in the
        // wrong place.
        own("version", self.version);
        mirrored("AccountId", self.AccountId, &GameState::userID);
        own("Dollars", self.Dollars);
        own("Rubies", self.Rubies);
        own("Meat", self.Meat);
        mirrored("Level", self.Level, &GameState::Level);
        mirrored("YourName", self.YourName, &GameState::userName);
        mirrored("NameCCount", self.NameCCount, &GameState::NameChangeCount);
        mirrored("LordIconID", self.LordIconID, &GameState::LordIconID);
        mirrored("googleID", self.googleID, &GameState::googleID);
        mirrored("points", self.points, &GameState::Points);
        mirrored("GSMusic", self.GSMusic, &GameState::GSMusic);
        mirrored("GSEffects", self.GSEffects, &GameState::GSEffects);
        mirrored("GSVibrator", self.GSVibrator, &GameState::GSVibrator);
        mirrored("subLevel", self.subLevel, &GameState::subLevel);
        mirrored("maxSubLevel", self.maxSubLevel, &GameState::maxSubLevel);
        mirrored("globalSubLevel", self.globalSubLevel, &GameState::globalSubLevel);
        mirrored("freeChestType", self.freeChestType, &GameState::freeChestType);
        mirrored("freeChestAd", self.freeChestAd, &GameState::freeChestAd);
        mirrored("AutoNextLevel", self.AutoNextLevel, &GameState::AutoNextLevel);
        mirrored("ReduceCostItem", self.ReduceCostItem, &GameState::ReduceCostItem);
        mirrored("CriticalHitItem", self.CriticalHitItem, &GameState::CriticalHitItem);
        mirrored("BossTimeItem", self.BossTimeItem, &GameState::BossTimeItem);
        mirrored("ExtraMoneyItem", self.ExtraMoneyItem, &GameState::ExtraMoneyItem);
        mirrored("CollectDollar", self.CollectDollar, &GameState::CollectDollar);
        mirrored("RubyMadnessItem", self.RubyMadnessItem, &GameState::RubyMadnessItem);
        mirrored("CollectRubies", self.CollectRubies, &GameState::CollectRubies);
        mirrored("ReduceMonsteHP", self.ReduceMonsteHP, &GameState::ReduceMonsterHP);
        mirrored("OfflineItem", self.OfflineItem, &GameState::OfflineItem);
        mirrored("criticalMultiplier", self.criticalMultiplier, &GameState::criticalMultiplier);
        mirrored("AttakSpeedItem", self.AttakSpeedItem, &GameState::AttackSpeedItem);
        mirrored("EggHatchingSpeed", self.EggHatchingSpeed, &GameState::EggHatchingSpeedItem);
        mirrored("GlobalDollars", self.GlobalDollars, &GameState::GlobalDollars);
        mirrored("SpendDollars", self.SpendDollars, &GameState::SpendDollars);
        mirrored("GlobalMeat", self.GlobalMeat, &GameState::GlobalMeat);
        mirrored("SpendMeat", self.SpendMeat, &GameState::SpendMeat);
        mirrored("SpendRubies", self.SpendRubies, &GameState::SpendRubies);
        mirrored("GlobalMonsterKills", self.GlobalMonsterKills, &GameState::GlobalMonsterKills);
        mirrored("GlobalRubies", self.GlobalRubies, &GameState::GlobalRubies);
        mirrored("calendarOpened", self.calendarOpened, &GameState::calendarOpened);
        mirrored("freeSpin", self.freeSpin, &GameState::freeSpin);
        mirrored("CalendarNewDay", self.CalendarNewDay, &GameState::CalendarNewDay);
        mirrored("maxDollar", self.maxDollar, &GameState::maxDollar);
        mirrored("maxMeat", self.maxMeat, &GameState::maxMeat);
        mirrored("maxRubby", self.maxRubby, &GameState::maxRubby);
        mirrored("maxGear", self.maxGear, &GameState::maxGear);
        mirrored("maxFragmentRare", self.maxFragmentRare, &GameState::maxFragmentRare);
        mirrored("maxFragmentEpic", self.maxFragmentEpic, &GameState::maxFragmentEpic);
        mirrored("flyCooldownMinutes", self.flyCooldownMinutes, &GameState::flyCooldownMinutes);
        mirrored("expeditionType", self.expeditionType, &GameState::expeditionType);
        mirrored("expeditionStatus", self.expeditionStatus, &GameState::expeditionStatus);
        mirrored("expeditionLevel", self.expeditionLevel, &GameState::expeditionLevel);
        mirrored("ExtraMeatItem", self.ExtraMeatItem, &GameState::ExtraMeatItem);
        mirrored("CollectMeat", self.CollectMeat, &GameState::CollectMeat);
        mirrored("SpinWheelSA", self.SpinWheelSA, &GameState::SpinWheelSA);
        mirrored("Online", self.Online, &GameState::Online);
        mirrored("lastSaveGameTime", self.lastSaveGameTime, &GameState::lastSaveGameTime);
        mirrored("lastOpenChestTime", self.lastOpenChestTime, &GameState::lastOpenChestTime);
        // Own, although the dates around it are mirrored, so a copy through Mirrors leaves it
        // untouched and the snapshot and the restore have to deal with it.
        own("RubyMadnessTime", self.RubyMadnessTime);
        mirrored("calendarTime", self.calendarTime, &GameState::calendarTime);
        mirrored("timeNextEgg", self.timeNextEgg, &GameState::timeNextEgg);
        // Key and counterpart have different names here: what is stored as FreeSpinNext is
        // GameData.GameNextDayReset.
        mirrored("FreeSpinNext", self.FreeSpinNext, &GameState::GameNextDayReset);
        mirrored("CurrenTime", self.CurrenTime, &GameState::CurrenTime);
        mirrored("GameNextWeekReset", self.GameNextWeekReset, &GameState::GameNextWeekReset);
        mirrored("timeShopMeat", self.timeShopMeat, &GameState::timeShopMeat);
        mirrored("expeditionTime", self.expeditionTime, &GameState::expeditionTime);
        mirrored("timeShopFragments", self.timeShopFragments, &GameState::timeShopFragments);
        mirrored("calendarStartTime", self.calendarStartTime, &GameState::calendarStartTime);
        mirrored("timeEnd", self.timeEnd, &GameState::timeEnd);
        mirrored("achPoints", self.achPoints, &GameState::achievementPoints);
        mirrored("gender", self.gender, &GameState::gender);
        mirrored("flag", self.flag, &GameState::flag);
        mirrored("Rate", self.Rate, &GameState::RateUs);
        mirrored("trainTicket", self.trainTicket, &GameState::trainTicket);
        mirrored("lastTicketLevel", self.lastTicketLevel, &GameState::lastTicketLevel);
        mirrored("trainAd", self.trainAd, &GameState::trainAd);
        mirrored("nest1", self.nest1, &GameState::eggNest1);
        mirrored("nest2", self.nest2, &GameState::eggNest2);
        mirrored("nest3", self.nest3, &GameState::eggNest3);
        mirrored("nest4", self.nest4, &GameState::eggNest4);
        mirrored("nest5", self.nest5, &GameState::eggNest5);
        mirrored("nest6", self.nest6, &GameState::eggNest6);
        mirrored("CalendarDays", self.CalendarDays, &GameState::CalendarDays);
        mirrored("CalendarRewards", self.CalendarRewards, &GameState::CalendarRewards);
        mirrored("CalendarRewardsP", self.CalendarRewardsP, &GameState::CalendarRewardsP);
        mirrored("DailyGlobal", self.DailyGlobal, &GameState::DailyGlobal);
        mirrored("WeeklyGlobal", self.WeeklyGlobal, &GameState::WeeklyGlobal);
        // Mirrors copies none of the five lists from here to ItemsSell. If the snapshot or the
        // restore left one out, its content would be lost without an error, since Fields would
        // still write and read the key.
        own("sellSlot", self.sellSlot);
        own("SellTimeB", self.SellTimeB);
        own("Heroes", self.Heroes);
        own("Items", self.Items);
        own("ItemsSell", self.ItemsSell);
        mirrored("Daily", self.Daily, &GameState::Daily);
        mirrored("Weekly", self.Weekly, &GameState::Weekly);
        mirrored("ShopFragment", self.ShopFragment, &GameState::ShopFragment);
        own("Achievements", self.Achievements);
        mirrored("BlockUser", self.BlockUser, &GameState::BlockUser);
        own("isNotNew", self.isNotNew);
        own("newUnlocked", self.newUnlocked);
        own("Dungeon", self.Dungeon);
        mirrored("LDCave", self.LDCave, &GameState::LastDungeonCave);
        own("Wad", self.Wad);
        // A new line can follow this one without moving the keys above. Saves already written lack
        // the new key, so its field must make sense as zero or absent.
        own("da", self.da);
    }

    static void Fields(auto& self, auto&& field)
    {
        // Both kinds of field reach the same `field`. For a mirrored one the lambda drops the
        // pointer to member, so the JSON code sees key and value alone: version, then AccountId,
        // then Dollars.
        Layout(self, field, [&](const char* key, auto& value, auto) { field(key, value); });
    }

    /// Calls `visit` with each mirrored field and its counterpart in GameData.
    static void Mirrors(auto& self, auto&& visit)
    {
        // Layout calls something for every line, so the own fields need a callable too; this one
        // ignores them.
        const auto skip = [](const char*, auto&) {};
        // The second argument is the live field itself, not a copy, so `visit` can assign in
        // either direction: for LDCave it gets self.LDCave and GameData.LastDungeonCave. Because
        // this touches live state, it must not run beside code that changes the game. LoadGame
        // keeps to that by taking the copy first and giving only the finished record to its other
        // thread, where Fields does not touch GameData.
        Layout(self, skip, [&](const char*, auto& value, auto member) { visit(value, GameData.*member); });
    }
};

} // namespace corvana
