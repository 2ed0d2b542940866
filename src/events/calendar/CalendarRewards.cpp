/*
 * Draws the prizes of the login calendar and translates each kind into a Prize and an icon. The
 * Select functions each choose from a fixed list of kinds, and GenerateRewards lines their picks
 * up into two rows in GameData, where the position in a row is the day. Claiming and the legend
 * later go from kind to prize through the Prizes table, so a kind needs an entry there to be paid
 * or shown.
 */
#include "events/calendar/CalendarRewards.h"

#include "core/numbers/NumberEncoder.h"
#include "core/numbers/RandomUtils.h"
#include "core/state/GameData.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/look/UIManager.h"

namespace corvana::CalendarRewards {

namespace {

using enum CalendarRewardEnum;

/// The class of a pack or a warp stone only colours its icon.
constexpr std::pair<CalendarRewardEnum, Prize> Prizes[] = {
    {D200, {RewardTypeEnum::CashPack, 200}},
    {D500, {RewardTypeEnum::CashPack, 500}},
    {D1000, {RewardTypeEnum::CashPack, 1000}},
    {D5000, {RewardTypeEnum::CashPack, 5000}},
    {R1, {RewardTypeEnum::Ruby, 1}},
    {R5, {RewardTypeEnum::RubiesPack, 5}},
    {R10, {RewardTypeEnum::RubiesPack, 10, ItemClass::Rare}},
    {R20, {RewardTypeEnum::RubiesPack, 20, ItemClass::Legendary}},
    {T5, {RewardTypeEnum::Time, 5}},
    {T10, {RewardTypeEnum::Time, 10}},
    {T15, {RewardTypeEnum::Time, 15}},
    {T30, {RewardTypeEnum::Time, 30, ItemClass::Rare}},
    {EggCommon, {RewardTypeEnum::Egg, 1}},
    {EggRare, {RewardTypeEnum::Egg, 1, ItemClass::Rare}},
    {F5, {RewardTypeEnum::Card, 5}},
    {F10, {RewardTypeEnum::Card, 10}},
    {F15, {RewardTypeEnum::Card, 15}},
    {Fr1, {RewardTypeEnum::Card, 1, ItemClass::Rare}},
    {Fr5, {RewardTypeEnum::Card, 5, ItemClass::Rare}},
    {Fr10, {RewardTypeEnum::Card, 10, ItemClass::Rare}},
    {Fl1, {RewardTypeEnum::Card, 1, ItemClass::Legendary}},
    {Fl5, {RewardTypeEnum::Card, 5, ItemClass::Legendary}},
    {Fe1, {RewardTypeEnum::Card, 1, ItemClass::Epic}},
};

// The class matters for eggs alone here; for the other types it goes to PrizeLook separately. Ruby
// and RubiesPack both end in the default case.
QString LegendPicture(const Prize& prize)
{
    switch (prize.Type) {
    case RewardTypeEnum::CashPack:
        return UIManager::dollar;
    case RewardTypeEnum::Time:
        return UIManager::time;
    case RewardTypeEnum::Card:
        return UIManager::puzzle;
    case RewardTypeEnum::Egg:
        return BackpackManager::GetSprite(prize.Class == ItemClass::Rare ? BacpackItemEnum::EggRare
                                                                         : BacpackItemEnum::EggCommon);
    default:
        return UIManager::rubby;
    }
}

} // namespace

CalendarRewardEnum SelectLow()
{
    return RandomUtils::Choice({D200, D500, R1, T5, F5, F10});
}

CalendarRewardEnum SelectMedium()
{
    return RandomUtils::Choice({D500, R5, T15, F10, F15, Fr1});
}

CalendarRewardEnum SelectBig()
{
    return RandomUtils::Choice({D1000, R10, T30, Fr5, Fr10});
}

CalendarRewardEnum SelectMega()
{
    return RandomUtils::Choice({D5000, R20, EggRare, Fl1});
}

// Drawn for the last two days of the second row only. It shares EggRare and Fl1 with SelectMega
// but offers no money or rubies.
CalendarRewardEnum SelectMegaP()
{
    return RandomUtils::Choice({EggRare, Fl1, Fl5, Fe1});
}

// Each row is tested by itself and left alone once filled, so opening the calendar again does not
// redraw its prizes. Both rows hold nine picks, to match OpenCalendar::DayCount. In the first,
// days 0 to 2 are low, 3 to 5 medium, 6 and 7 big, and 8 mega.
void GenerateRewards()
{
    if (GameData.CalendarRewards.empty()) {
        GameData.CalendarRewards = {SelectLow(),    SelectLow(), SelectLow(), SelectMedium(), SelectMedium(),
                                    SelectMedium(), SelectBig(), SelectBig(), SelectMega()};
    }
    if (GameData.CalendarRewardsP.empty()) {
        GameData.CalendarRewardsP = {SelectMedium(), SelectMedium(), SelectMedium(), SelectMedium(), SelectBig(),
                                     SelectBig(),    SelectBig(),    SelectMegaP(),  SelectMegaP()};
    }
}

std::optional<Prize> PrizeOf(CalendarRewardEnum kind)
{
    for (const auto& [known, prize] : Prizes) {
        if (known == kind)
            return prize;
    }
    return std::nullopt;
}

// For kinds in the table only: value() throws on any other. A new kind therefore needs its Prizes
// entry before the legend may reach it.
ItemLook RewardIcon(CalendarRewardEnum kind)
{
    const Prize prize = PrizeOf(kind).value();
    // Time prizes get an "m" after the number; the others show the bare amount.
    const QString amount = NumberEncoder::Format(prize.Amount) + (prize.Type == RewardTypeEnum::Time ? "m" : "");
    return PrizeLook(LegendPicture(prize), prize.Class, amount);
}

} // namespace corvana::CalendarRewards
