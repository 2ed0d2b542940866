/*
 * Turns a task into what its row displays, and passes a claim on to the page. Title, icon and
 * progress are computed on request from the row's own copy of the task. HandleGetReward marks that
 * copy as claimed and leaves the payment and the change to the list to onClaim.
 */
#include "events/checklist/CheckListTask.h"

#include "core/text/Language.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// Kinds that are absent here, such as OnlineTime, get the target icon from Icon().
constexpr std::pair<CheckListEnum, const char*> TaskIcons[] = {
    {CheckListEnum::WatchAd, "icons/watchAd"},      {CheckListEnum::KillMonster, "achievements/1"},
    {CheckListEnum::CreateGear, "icons/gear"},      {CheckListEnum::CreateKnife, "icons/knife"},
    {CheckListEnum::CreateSword, "icons/sword"},    {CheckListEnum::CreateHammer, "icons/hammer"},
    {CheckListEnum::CreatePet, "icons/pet"},        {CheckListEnum::CreateShield, "icons/shield"},
    {CheckListEnum::SpendMoney, "achievements/5"},  {CheckListEnum::CollectMoney, "achievements/3"},
    {CheckListEnum::CollectMeat, "achievements/4"}, {CheckListEnum::SpendMeat, "achievements/6"},
    {CheckListEnum::OpenChest, "icons/chest"},      {CheckListEnum::CollectFragments, "icons/puzzle"},
    {CheckListEnum::LoginOne, "icons/u_calendar"},  {CheckListEnum::Login7, "icons/u_calendar"},
    {CheckListEnum::DisembleGear, "icons/recycle"}, {CheckListEnum::FlyReward, "icons/u_fly"},
    {CheckListEnum::FlyRewardMoney, "icons/u_fly"}, {CheckListEnum::WatchFlyReward, "icons/u_fly"},
    {CheckListEnum::SpinWheel, "icons/u_wheel"},    {CheckListEnum::CollectEggs, "achievements/17"},
    {CheckListEnum::HatchEggs, "achievements/18"},
};

} // namespace

void CheckListTask::HandleGetReward()
{
    if (!CanClaim())
        return;
    SoundManager::Play(SoundManager::Bloop);
    task_.Claimed = true;
    emit changed();
    // Keep this last: the page's handler clears and refills the model that holds this row.
    onClaim();
}

QString CheckListTask::Title() const
{
    return Language::Load(task_.TitleKey(), task_.Title);
}

QString CheckListTask::Icon() const
{
    for (const auto& [type, icon] : TaskIcons) {
        if (type == task_.Type)
            return icon;
    }
    return "icons/target";
}

qreal CheckListTask::Progress() const
{
    // Testing for completion first caps the bar at 1 when Current exceeds Count, and avoids a
    // division by zero, since a Count of 0 is already complete at a Current of 0. Otherwise 3 of 4
    // gives 0.75.
    return task_.IsComplete() ? 1 : (task_.Current / task_.Count).ToDouble();
}

QString CheckListTask::ProgressValue() const
{
    if (task_.IsComplete())
        return Language::Load("CheckList.Completed");
    return task_.Current.Normalized().ToString() + "/" + task_.Count.Normalized().ToString();
}

} // namespace corvana
