/*
 * Builds one complete save record from JSON text held in the code and returns it parsed. Tests
 * load the record, save the resulting state and compare the two, so the values here have to
 * survive that trip. The text is a raw string with one numbered marker, which is filled in just
 * before parsing. Each call parses afresh, so a test can change its own record without touching
 * another's. The function is inline because more than one test source includes this header.
 */
#pragma once

#include "base/Json.h"

namespace corvana {

/// A stored save with every key in its place, every list filled, and a different number wherever there can be one.
inline Json LateGameSave()
{
    // Integers such as 9007199254740904 lie just below 2^53 (9007199254740992), past which a
    // double can no longer hold every whole number, while Meat and CollectDollar are too long for
    // 64 bits. Dates come in several forms: with a fraction and Z, with Z alone, with seven
    // fraction digits and no zone, and in the year 0001. The raw string passes \" on untouched,
    // and the JSON parser turns it into a quote inside YourName. A top-level key added here
    // changes the count of 103 that the tests check.
    const QString text = R"({
        "version":2, "AccountId":"LATEGAME00000001", "Dollars":%1, "Rubies":9007199254740904,
        "Meat":10000000000000000000005, "Level":400, "YourName":"Żó\"łw😀", "NameCCount":8, "LordIconID":9,
        "googleID":"g-77", "points":11.125, "GSMusic":0.8, "GSEffects":0.25, "GSVibrator":true, "subLevel":15,
        "maxSubLevel":16, "globalSubLevel":17, "freeChestType":3, "freeChestAd":19, "AutoNextLevel":true,
        "ReduceCostItem":21, "CriticalHitItem":22, "BossTimeItem":23, "ExtraMoneyItem":24,
        "CollectDollar":10000000000000000000025, "RubyMadnessItem":26, "CollectRubies":27, "ReduceMonsteHP":28,
        "OfflineItem":29, "criticalMultiplier":30, "AttakSpeedItem":25, "EggHatchingSpeed":32,
        "GlobalDollars":10000000000000000000033, "SpendDollars":10000000000000000000034,
        "GlobalMeat":10000000000000000000035, "SpendMeat":10000000000000000000036, "SpendRubies":9007199254740937,
        "GlobalMonsterKills":9007199254740938, "GlobalRubies":9007199254740939, "calendarOpened":40, "freeSpin":41,
        "CalendarNewDay":42, "maxDollar":43, "maxMeat":44, "maxRubby":45, "maxGear":46, "maxFragmentRare":47,
        "maxFragmentEpic":48, "flyCooldownMinutes":45.0, "expeditionType":50, "expeditionStatus":1,
        "expeditionLevel":52, "ExtraMeatItem":53, "CollectMeat":54.125, "SpinWheelSA":true,
        "Online":9007199254740956, "lastSaveGameTime":"2030-02-01T12:00:00.5Z",
        "lastOpenChestTime":"2030-02-02T12:00:00.5Z", "RubyMadnessTime":"2030-02-03T12:00:00.5Z",
        "calendarTime":"2030-02-04T12:00:00.5Z", "timeNextEgg":"2030-02-05T12:00:00.5Z",
        "FreeSpinNext":"2030-02-06T12:00:00.5Z", "CurrenTime":"2030-02-07T12:00:00.5Z",
        "GameNextWeekReset":"2030-02-08T12:00:00.5Z", "timeShopMeat":"2030-02-09T12:00:00.5Z",
        "expeditionTime":"2030-02-10T12:00:00.5Z", "timeShopFragments":"2030-02-11T12:00:00.5Z",
        "calendarStartTime":"2030-02-12T12:00:00.5Z", "timeEnd":9007199254740969, "achPoints":70, "gender":1,
        "flag":72, "Rate":true, "trainTicket":74, "lastTicketLevel":75, "trainAd":76, "nest1":{"ID":3100,
        "hatchingTime":"2030-03-02T08:30:00Z", "enabled":true}, "nest2":{"ID":3101,
        "hatchingTime":"2030-03-02T08:30:00Z", "enabled":true}, "nest3":{"ID":3102,
        "hatchingTime":"2030-03-02T08:30:00Z", "enabled":true}, "nest4":{"ID":3103,
        "hatchingTime":"2030-03-02T08:30:00Z", "enabled":true}, "nest5":{"ID":3104,
        "hatchingTime":"2030-03-02T08:30:00Z", "enabled":true}, "nest6":null, "CalendarDays":[2,2,1,0,0,0,0,0,0],
        "CalendarRewards":[1,2,3], "CalendarRewardsP":[3,2,1], "DailyGlobal":[2,1,0,0,0],
        "WeeklyGlobal":[1,0,0,0,0], "sellSlot":[2,2,2,1,0,0], "SellTimeB":[1,1,0,0,0], "Heroes":[{"ID":1,
        "Count":250, "MinLevel":0, "WeaponID":1200, "ShieldID":0, "PetID":5}], "Items":[{"ID":101, "OID":1200,
        "Fragments":0, "Stars":3}, {"ID":3000, "OID":5, "Fragments":0, "Stars":1}, {"ID":8000, "OID":6,
        "Fragments":7.9, "Stars":0}], "ItemsSell":[{"uuID":"offer", "sell":{"itemID":101, "Value":5, "Stars":0},
        "get":{"itemID":9000, "Value":70, "Stars":0}, "Sale":1, "EndTime":"2030-03-02T08:30:00Z"}],
        "Daily":[{"Type":1, "Points":20, "Count":1000, "Current":12.5, "Claimed":false, "reward":2,
        "rewardCount":3}], "Weekly":[{"Type":2, "Points":20, "Count":1000, "Current":12.5, "Claimed":false,
        "reward":2, "rewardCount":3}], "ShopFragment":[{"ID":101, "buyType":2, "cost":1500, "count":4,
        "purchased":true}], "Achievements":[{"ID":3, "Stars":2, "Current":%1, "Claimed":false}],
        "BlockUser":["BLOCKED000000001"], "isNotNew":[101], "newUnlocked":["Chat","Shop"], "Dungeon":{"Pet1":5,
        "Pet2":0, "Pet3":0, "Coins":31, "Energy":90, "EnergyReset":"2030-03-01T10:00:00.1234567",
        "Score":[{"CaveLevel":25, "Level":4, "BestLevel":9, "Score":5000000000}], "Shop":[{"i":8002, "c":3}]},
        "LDCave":101, "Wad":{"id":7, "Points":5000000001, "Energy":40, "EnergyReset":"2030-03-02T08:30:00Z",
        "EventStart":"2030-03-02T08:30:00Z", "EventEnd":"0001-01-01T00:00:00", "Cells":[{"X":1, "Y":2, "Level":3}],
        "Received":[2], "ao":[{"id":1, "claimed":true, "bonus":false}], "ap":[{"id":4, "claimed":2}], "Type":5,
        "Promo":false}, "da":103
    })";
    // The marker %1 stands in two places, Dollars and the Current of the achievement, and one arg
    // call fills both with the same number: ten digits repeated 30 times, so 300 digits. Any
    // further marker, such as %2, would stay in the text and break the parse. Text that does not
    // parse leaves value() with nothing to return, so the mistake shows in the test that called
    // this function.
    return Json::Parse(text.arg(QString("1234567890").repeated(30))).value();
}

} // namespace corvana
