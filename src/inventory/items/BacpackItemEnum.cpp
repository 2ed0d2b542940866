/*
 * Turns an item code into its member name by means of two tables. Families that are simply
 * numbered keep a stem and count up from their first code, while the others list each name. Both
 * rely on the offset from the first code, so the tables must follow the order of the enum.
 */
#include "inventory/items/BacpackItemEnum.h"

#include <vector>

namespace corvana {

namespace {

struct NumberedCodes {
    BacpackItemEnum First;
    BacpackItemEnum Last;
    const char* Stem;
};

// A name's position is its offset from First, so a missing or misplaced name shifts those after
// it.
struct NamedCodes {
    BacpackItemEnum First;
    std::vector<const char*> Names;
};

} // namespace

QString ToString(BacpackItemEnum code)
{
    using enum BacpackItemEnum;
    static constexpr NumberedCodes numbered[] = {
        {Knife1, Knife19, "Knife"},    {Sword1, Sword13, "Sword"}, {Sheld1, Sheld19, "Sheld"},
        {Hammer1, Hammer17, "Hammer"}, {Pet1, Pet20, "Pet"},
    };
    static const NamedCodes named[] = {
        {EndWeapon, {"EndWeapon"}},
        {EggCommon, {"EggCommon", "EggRare", "EggEpic", "EggLegendary", "EggMythical"}},
        {EggFragmentCommon,
         {"EggFragmentCommon", "EggFragmentRare", "EggFragmentEpic", "EggFragmentLegendary", "EggFragmentMythical"}},
        {Money,
         {"Money", "Money200", "Money500", "Money1K", "Money2K", "Money5K", "Money10K", "Money15K", "Money20K",
          "Money25K", "Money50K", "MoneyLast"}},
        {Ruby, {"Ruby", "Ruby5", "Ruby10", "Ruby20", "Ruby25", "Ruby50", "Ruby75", "RubyLast"}},
        {CommonFragment, {"CommonFragment", "RareFragment", "LegendaryFragment", "EpicFragment", "MythicalFragment"}},
        {CommonUniFragment,
         {"CommonUniFragment", "RareUniFragment", "LegendaryUniFragment", "EpicUniFragment", "SupremeUniFragment",
          "TimeStart"}},
        {Time5, {"Time5", "Time10", "Time15", "Time30", "TimeEnd"}},
        {Meat,
         {"Meat", "Meat500", "Meat1K", "Meat5K", "Meat10K", "Meat15K", "Meat20K", "Meat25K", "Meat50K", "Meat100K",
          "Meat200", "MeatLast"}},
        {Binoculars, {"Binoculars", "TrainTicket", "Dynamite25", "Dynamite50", "Dynamite100"}},
        {DungeonCoin, {"DungeonCoin", "WAEnergy"}},
    };

    const auto offsetFrom = [code](BacpackItemEnum first) { return static_cast<int>(code) - static_cast<int>(first); };
    for (const auto& [first, last, stem] : numbered) {
        // Sword3 is 102, so its offset from Sword1 is 2 and the result is "Sword3".
        if (code >= first && code <= last)
            return stem + QString::number(offsetFrom(first) + 1);
    }
    for (const auto& [first, names] : named) {
        // The lower bound is needed as well: a code below `first` has a negative offset, which
        // would pass the size test and index before the names.
        if (code >= first && offsetFrom(first) < std::ssize(names))
            return names[offsetFrom(first)];
    }
    return QString::number(static_cast<int>(code));
}

} // namespace corvana
