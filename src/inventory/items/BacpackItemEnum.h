/*
 * Fixes the number of each item code and sorts the codes into families. A family is an unbroken
 * run of codes, so the predicates need only compare against its ends. Moving a member at either
 * end of a run therefore changes what its predicate accepts.
 */
#pragma once

#include <QString>

namespace corvana {

// clang-format off
/// The item codes: a code picks an item's picture, stacks consumables and names the currency of a price.
/// It is not always the item's catalogue ID.
enum class BacpackItemEnum {
    // Members without a number count up from the one before, so inserting one shifts the rest of
    // its run. The catalogue writes codes as plain numbers and would then point at other members.
    Knife1 = 0, Knife2, Knife3, Knife4, Knife5, Knife6, Knife7, Knife8, Knife9, Knife10, Knife11, Knife12, Knife13,
        Knife14, Knife15, Knife16, Knife17, Knife18, Knife19,
    Sword1 = 100, Sword2, Sword3, Sword4, Sword5, Sword6, Sword7, Sword8, Sword9, Sword10, Sword11, Sword12, Sword13,
    Sheld1 = 1000, Sheld2, Sheld3, Sheld4, Sheld5, Sheld6, Sheld7, Sheld8, Sheld9, Sheld10, Sheld11, Sheld12, Sheld13,
        Sheld14, Sheld15, Sheld16, Sheld17, Sheld18, Sheld19,
    Hammer1 = 2000, Hammer2, Hammer3, Hammer4, Hammer5, Hammer6, Hammer7, Hammer8, Hammer9, Hammer10, Hammer11,
        Hammer12, Hammer13, Hammer14, Hammer15, Hammer16, Hammer17,
    Pet1 = 3000, Pet2, Pet3, Pet4, Pet5, Pet6, Pet7, Pet8, Pet9, Pet10, Pet11, Pet12, Pet13, Pet14, Pet15, Pet16,
        Pet17, Pet18, Pet19, Pet20,
    // Directly follows Pet20 at 3019 and is the upper limit of IsFragments, so one more pet would
    // collide with it.
    EndWeapon = 3020,
    EggCommon = 3100, EggRare, EggEpic, EggLegendary, EggMythical,
    EggFragmentCommon = 3110, EggFragmentRare, EggFragmentEpic, EggFragmentLegendary, EggFragmentMythical,
    Money = 3999, Money200, Money500, Money1K, Money2K, Money5K, Money10K, Money15K, Money20K, Money25K, Money50K,
        MoneyLast,
    Ruby = 4100, Ruby5, Ruby10, Ruby20, Ruby25, Ruby50, Ruby75, RubyLast,
    // Legendary comes before Epic here, unlike in the egg codes. ClassFragments::CodeOf adds the
    // class to the first code and depends on this order.
    CommonFragment = 5000, RareFragment, LegendaryFragment, EpicFragment, MythicalFragment,
    CommonUniFragment = 5010, RareUniFragment, LegendaryUniFragment, EpicUniFragment, SupremeUniFragment, TimeStart,
    Time5 = 6000, Time10, Time15, Time30, TimeEnd,
    // Not in order of size: Meat200 is 7009, after Meat100K at 7008.
    Meat = 6999, Meat500, Meat1K, Meat5K, Meat10K, Meat15K, Meat20K, Meat25K, Meat50K, Meat100K, Meat200, MeatLast,
    Binoculars = 8000, TrainTicket, Dynamite25, Dynamite50, Dynamite100,
    DungeonCoin = 8010, WAEnergy,
};
// clang-format on

/// The member's name, or the number of a code that has none.
QString ToString(BacpackItemEnum code);

/// Tells the families of item codes apart, by range.
inline namespace BacpackItemEnumExtensions {

// Starts above Money, the plain currency, which is no pack.
constexpr bool IsMoneyPack(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Money200 && code <= BacpackItemEnum::MoneyLast;
}

constexpr bool IsMeatPack(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Meat500 && code <= BacpackItemEnum::MeatLast;
}

constexpr bool IsRubyPack(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Ruby5 && code <= BacpackItemEnum::RubyLast;
}

constexpr bool IsDynamite(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Dynamite25 && code <= BacpackItemEnum::Dynamite100;
}

constexpr bool IsEgg(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::EggCommon && code <= BacpackItemEnum::EggMythical;
}

constexpr bool IsEggFragment(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::EggFragmentCommon && code <= BacpackItemEnum::EggFragmentMythical;
}

constexpr bool IsPet(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Pet1 && code <= BacpackItemEnum::Pet20;
}

constexpr bool IsSheld(BacpackItemEnum code)
{
    return code >= BacpackItemEnum::Sheld1 && code <= BacpackItemEnum::Sheld19;
}

// Both ends are excluded, since TimeStart and TimeEnd only mark the limits; Time5 to Time30 lie
// between them.
constexpr bool IsTimeItem(BacpackItemEnum code)
{
    return code > BacpackItemEnum::TimeStart && code < BacpackItemEnum::TimeEnd;
}

constexpr bool IsWeapon(BacpackItemEnum code)
{
    // Two ranges are needed because the shields, from 1000, lie between the swords and the
    // hammers.
    return (code >= BacpackItemEnum::Knife1 && code <= BacpackItemEnum::Sword13) ||
           (code >= BacpackItemEnum::Hammer1 && code <= BacpackItemEnum::Hammer17);
}

// Takes in weapons, shields and pets, but not CommonFragment and its like, which start at 5000.
// Negative codes pass too.
constexpr bool IsFragments(BacpackItemEnum code)
{
    return code < BacpackItemEnum::EndWeapon;
}

} // namespace BacpackItemEnumExtensions

} // namespace corvana
