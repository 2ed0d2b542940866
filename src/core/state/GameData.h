#pragma once

#include "base/BigInt.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "dungeons/caves/Dungeon.h"
#include "dungeons/expeditions/ExpeditionStatusEum.h"
#include "economy/gearshop/BuyGearCart.h"
#include "events/calendar/CalendarRewardEnum.h"
#include "events/checklist/ChestState.h"
#include "events/checklist/SimpleTask.h"
#include "events/weaponry/WAData.h"
#include "inventory/nests/Nest.h"
#include "shell/look/UIManagerEnums.h"
#include "social/profile/Gender.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvana {

/// The player's whole state and the game's tuning constants. Nothing watches it: whoever changes a field that is on
/// screen asks for the refresh. Times are UTC, and the minimum date means "not set".
struct GameState {
    /// Takes the application ID and the server's addresses from the build settings.
    GameState();

    QString androidPackageID;
    QString GameURL;
    QString ServerURL;
    QString EventServerURL;

    // A feature is open once Level has reached its constant.
    static constexpr int UnlockElementAdventure = 1;
    static constexpr int UnlockElementHeros = 1;
    static constexpr int UnlockElementBackpack = 1;
    static constexpr int UnlockElementUpgrade = 2;
    static constexpr int UnlockElementFly = 3;
    static constexpr int UnlockElementShop = 4;
    static constexpr int UnlockElementIncubator = 5;
    static constexpr int UnlockElementChat = 6;
    static constexpr int UnlockElementFriends = 7;
    static constexpr int UnlockElementCalendar = 9;
    static constexpr int UnlockElementBuyGift = 9;
    static constexpr int UnlockElementCheckList = 14;
    static constexpr int UnlockElementExpedition = 19;
    static constexpr int UnlockElementDungeons = 24;
    static constexpr int UnlockElementLuckyWheel = 24;
    static constexpr int UnlockElementDungeon = 24;
    static constexpr int UnlockElementMarketplace = 29;
    static constexpr int UnlockElementLuckyTrain = 39;
    static constexpr int UnlockElementMergeItems = 49;

    // Account and profile
    QString userID;
    QString userName = "g-123";
    int NameChangeCount = 0;
    QString Language = "en";
    QString LanguageCode = "en-EN"; ///< Replaced by the device's region at every start.
    int LordIconID = 0;
    Gender gender = Gender::Male;
    int flag = 0;
    QString googleID = "";
    std::vector<QString> BlockUser;
    bool IndividualOpen = false; ///< A private conversation is on screen.
    int globalPos = 0;           ///< The last known place in the ranking.

    // Progression and the live fight
    int Level = 0;      ///< Counted from 0; the player sees Level + 1.
    int LevelStart = 0; ///< The level when the save was applied.
    int subLevel = 0;
    int maxSubLevel = 10;
    int globalSubLevel = 0; ///< The current monster's position in the monster table.
    Decimal currentMonsterHP;
    BigInt currentAddDolars = 1; ///< What the current monster pays.
    int MaxBosTime = 30;
    bool AutoNextLevel = false;
    bool ShowMonster = true;
    bool ShowDungeon = false;
    int Timer = 1; ///< The reward factor: 2 during a bonus time.
    Decimal Points;

    // Combat stats, derived from the heroes and the upgrades
    Decimal Damage = 10;
    Decimal DPS;
    float Critical = 0;
    Decimal Defense;
    Decimal LordPower;
    float DPSAttackSpeed = 0; ///< Always AttackSpeedItem * 0.01: seconds off the automatic hit's interval.

    // Upgrade levels
    int ReduceCostItem = 0;
    int CriticalHitItem = 0;
    int BossTimeItem = 0;
    int AttackSpeedItem = 0;
    int ReduceMonsterHP = 0;
    int OfflineItem = 0;
    int EggHatchingSpeedItem = 0;
    int ExtraMoneyItem = 0;
    int ExtraMeatItem = 0;
    int RubyMadnessItem = 0;
    int criticalMultiplier = 0; ///< An index into CriticalHitMultiItemArray, to be clamped.
    static constexpr int ReduceCostItemMax = 50;
    static constexpr int CriticalHitItemMax = 25;
    static constexpr int BossTimeItemMax = 30;
    static constexpr int AttackSpeedItemMax = 30;
    static constexpr int ReduceHPItemMax = 25;
    static constexpr int OfflineItemMax = 72;
    static constexpr int EggHatchingSpeedItemMax = 50;
    static constexpr std::array<float, 18> CriticalHitMultiItemArray{
        1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f};

    // Income waiting on the upgrade cards, and the bonus time
    BigInt CollectDollar;
    Decimal CollectMeat;
    int CollectRubies = 0;
    DateTime RubyMadnessTime;
    DateTime CurrenTime;      ///< The end of the running bonus time.
    std::int64_t timeEnd = 0; ///< Its whole length in seconds.

    // Lifetime totals
    BigInt GlobalDollars;
    BigInt SpendDollars;
    BigInt GlobalMeat;
    BigInt SpendMeat;
    std::int64_t GlobalRubies = 0;
    std::int64_t SpendRubies = 0;
    std::int64_t GlobalMonsterKills = 0;
    std::int64_t Online = 0;

    // The running game
    DateTime lastSaveGameTime; ///< When the player left; offline income is measured from it.
    DateTime GameNextDayReset;
    DateTime GameNextWeekReset;
    bool GameLoaded = false;
    bool offlineTaken = false; ///< The offline income of this start has been dealt with.
    bool IsPanelOpened = false;
    bool UnlockMeat = false; ///< A panel that trades in meat is open, so the top bar shows meat.
    bool RateUs = false;
    OrderedMap<QString, bool> newUnlocked; ///< The features already announced, in the order they were queued.
    float GSMusic = 0;
    float GSEffects = 0;
    bool GSVibrator = true;

    // Inventory
    int BackpackID = 0;           ///< The last OID given out.
    std::optional<Nest> eggNest1; ///< The nests are made when the incubator first opens.
    std::optional<Nest> eggNest2;
    std::optional<Nest> eggNest3;
    std::optional<Nest> eggNest4;
    std::optional<Nest> eggNest5;
    std::optional<Nest> eggNest6;
    int incubatorEnds = 0;
    static constexpr std::array<std::int64_t, 10> UpdateGear{100,    500,    1'000,  2'500,   5'000,
                                                             10'000, 25'000, 50'000, 100'000, 10'000'000};

    // Shop
    std::int64_t timeToNextCrate = 14400;
    int freeChestCount = 0;
    int freeChestAd = 1;
    UIManagerChest freeChestType = UIManagerChest::Wooden;
    DateTime lastOpenChestTime;
    DateTime timeNextEgg;
    DateTime timeShopMeat;
    DateTime timeShopFragments;
    std::vector<BuyGearCart> ShopFragment;

    // Wheel of fortune, calendar and lucky train
    int freeSpin = 6;
    bool SpinWheelSA = false;
    int calendarOpened = 0;
    DateTime calendarTime;
    DateTime calendarStartTime;
    std::vector<int> CalendarDays;
    std::vector<CalendarRewardEnum> CalendarRewards;
    std::vector<CalendarRewardEnum> CalendarRewardsP;
    int CalendarNewDay = 0;
    std::array<int, 6> Day7{};
    int trainTicket = 0;
    int lastTicketLevel = 0;
    int trainAd = 5;

    // Check lists and achievements
    std::vector<SimpleTask> Daily;
    std::vector<SimpleTask> Weekly;
    int DailyMax = 5;
    int WeeklyMax = 5;
    std::vector<ChestState> DailyGlobal;
    std::vector<ChestState> WeeklyGlobal;
    bool DailyNew = false;
    int achievementPoints = 0;
    bool LordNewAchievement = false;

    // The flying reward and what it may still bring today
    int fliesWithAdsLimit = 15;
    int fliesWithoutAdsLimit = 15;
    int fliesWithAdsUsed = 0;
    int fliesWithoutAdsUsed = 0;
    double flyCooldownMinutes = 45.0;
    int maxDollar = 5;
    int maxMeat = 4;
    int maxRubby = 2;
    int maxGear = 2;
    int maxFragmentRare = 1;
    int maxFragmentEpic = 1;
    DateTime lastFlyReleaseTime;
    static constexpr std::array<int, 21> MoneyPer10Levels{500, 550, 570, 620, 640, 650, 660, 670,  675,  700, 730,
                                                          740, 750, 770, 800, 850, 900, 950, 1000, 1050, 1100};

    // Server events
    static constexpr int EventVersion = 1;
    QString eventTitle;
    QString eventDesc;
    QString eventLogo; ///< A picture name, as is eventMonster.
    QString eventMonster;
    DateTime eventStart;
    DateTime eventEnd;
    std::optional<WAData> wAData{std::in_place}; ///< Dropped when the event's window is over.

    // Friends and marketplace
    int friendCount = 0;
    int marketCount = 0;
    std::vector<int> sellSlot{2, 1, 0, 0, 0, 0};
    std::vector<int> SellTimeB{1, 0, 0, 0, 0};

    // Expeditions and caves
    int expeditionCount = 0;
    int expeditionType = 0;
    int expeditionLevel = 0;
    ExpeditionStatusEum expeditionStatus = ExpeditionStatusEum::Waiting;
    int timeExpedition = 4; ///< In hours.
    DateTime expeditionTime;
    int binoculars = 0;
    static constexpr std::array<int, 7> binocularForLevel{10, 50, 250, 750, 1500, 2500, 3500};
    corvana::Dungeon Dungeon;
    int LastDungeonCave = 10;
};

extern GameState GameData;

} // namespace corvana
