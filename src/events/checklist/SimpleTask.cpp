/*
 * Finds the language key of a task's title from its kind, so that a loaded task can be named
 * although its title is not saved.
 */
#include "events/checklist/SimpleTask.h"

#include <utility>

namespace corvana {

QString SimpleTask::TitleKey() const
{
    using enum CheckListEnum;
    // A new kind that a list can hold needs a row here, and its spelling may differ from the
    // enum's: DisembleGear uses "CheckList.DisassembleGear".
    static constexpr std::pair<CheckListEnum, const char*> keys[] = {
        {WatchAd, "CheckList.WatchAd"},
        {KillMonster, "CheckList.KillMonster"},
        {CreateGear, "CheckList.CreateGear"},
        {CreateKnife, "CheckList.CreateKnife"},
        {CreateSword, "CheckList.CreateSword"},
        {CreateHammer, "CheckList.CreateHammer"},
        {CreatePet, "CheckList.CreatePet"},
        {CreateShield, "CheckList.CreateShield"},
        {SpendMoney, "CheckList.SpendMoney"},
        {CollectMoney, "CheckList.CollectMoney"},
        {CollectMeat, "CheckList.CollectMeat"},
        {SpendMeat, "CheckList.SpendMeat"},
        {OpenChest, "CheckList.OpenChest"},
        {CollectFragments, "CheckList.CollectFragments"},
        {LoginOne, "CheckList.LoginOne"},
        {DisembleGear, "CheckList.DisassembleGear"},
        {FlyReward, "CheckList.FlyReward"},
        {FlyRewardMoney, "CheckList.FlyRewardMoney"},
        {WatchFlyReward, "CheckList.WatchFlyReward"},
        {SpinWheel, "CheckList.SpinWheel"},
        {Login7, "CheckList.Login7"},
        {CollectEggs, "CheckList.CollectEggs"},
        {HatchEggs, "CheckList.HatchEggs"},
    };
    for (const auto& [type, key] : keys) {
        if (type == Type)
            return key;
    }
    // Reached by kinds without a row, such as OnlineTime and MarketplaceSold. The caller gets an
    // empty string, not an error.
    return {};
}

} // namespace corvana
