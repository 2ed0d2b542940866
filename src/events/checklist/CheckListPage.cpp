/*
 * Runs one page of the check-list panel, daily or weekly, on top of the list that CheckList::Of
 * gives. Build copies the tasks and makes a row for each, and CheckNew carries the chest states
 * and points over to the view. Claims travel the other way: a row or chest calls back, the page
 * writes the claim into the list and emits claimed, and OpenCheckList answers by refreshing both
 * pages.
 */
#include "events/checklist/CheckListPage.h"

#include "base/Log.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckList.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "events/checklist/CheckListGlobalChest.h"
#include "events/checklist/CheckListTask.h"
#include "events/checklist/CheckListTaskReward.h"
#include "platform/Clock.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>

namespace corvana {

CheckListPage::CheckListPage(bool weekly) : weekly_(weekly)
{
    // The index becomes a PointsEnum value and also selects the entry in Chests, so the enum must
    // keep its order and have CheckListChestCount values. The chests stay Locked until the first
    // CheckNew.
    for (int index = 0; index < CheckListChestCount; ++index) {
        auto* chest = chests_.Append(new CheckListGlobalChest(static_cast<PointsEnum>(index)));
        chest->onGetReward.Set(this, [this, index] {
            CheckList::Of(weekly_).Chests[index] = ChestState::Collected;
            emit claimed();
        });
    }
    Clock::Every(this, 1, [this] { emit ticked(); });
}

void CheckListPage::Build()
{
    // A copy, so progress made while the panel is open stays out of the rows until the next Build.
    shownTasks_ = CheckList::Of(weekly_).Tasks;
    for (const SimpleTask& task : shownTasks_) {
        if (weekly_ && !Game::Instance->checkListGenerateRewandWeekly->HasTemplate(task.Type))
            Log::Info(QString("old == null: %1").arg(static_cast<int>(task.Type)));
    }
    SortTasks();
    emit ticked();
}

void CheckListPage::CheckNew()
{
    const CheckList list = CheckList::Of(weekly_);
    // Must come before the loop, which hands the updated states to the chest objects.
    list.UpdateChests();
    for (int index = 0; index < CheckListChestCount; ++index)
        chests_.At<CheckListGlobalChest>(index)->SetState(list.Chests[index]);
    emit changed();
}

bool CheckListPage::HasNews() const
{
    return CheckList::Of(weekly_).Claimable() > 0;
}

void CheckListPage::SortTasks()
{
    // Stable, so each group keeps its order: A, B (claimed), C becomes A, C, B.
    std::ranges::stable_partition(shownTasks_, [](const SimpleTask& task) { return !task.Claimed; });
    taskRows_.Clear();
    for (const SimpleTask& task : shownTasks_) {
        auto* row = taskRows_.Append(new CheckListTask(task, weekly_));
        row->onClaim.Set(this, [this, type = task.Type] { HandleTaskClaim(type); });
    }
}

void CheckListPage::HandleTaskClaim(CheckListEnum type)
{
    std::vector<SimpleTask>& tasks = CheckList::Of(weekly_).Tasks;
    const auto task = std::ranges::find(tasks, type, &SimpleTask::Type);
    // The Claimed test keeps a task from being paid twice. Completion is not tested here, as the
    // row does that before it calls onClaim.
    if (task == tasks.end() || task->Claimed)
        return;
    task->Claimed = true;
    // The result is used without a test for the end: the kind comes from a row that was made from
    // shownTasks_. Both searches stop at the first match, so a list must hold each kind at most
    // once.
    std::ranges::find(shownTasks_, type, &SimpleTask::Type)->Claimed = true;
    SoundManager::Play(SoundManager::Bloop);
    SortTasks();
    emit claimed();
    if (const RewardRows rows = CheckListTaskReward::GetReward(*task); !rows.empty())
        RewardListManager::Instance->ShowRewards(rows);
}

int CheckListPage::Points() const
{
    return CheckList::Of(weekly_).Points();
}

qreal CheckListPage::Progress() const
{
    return static_cast<qreal>(Points()) / CheckList::MaxPoints;
}

QString CheckListPage::RemainingTimeText() const
{
    const DateTime reset = weekly_ ? GameData.GameNextWeekReset : GameData.GameNextDayReset;
    return Language::Format(weekly_ ? "CheckList.NewWeekly" : "CheckList.NewDaily", Timer::FormatUntil(reset));
}

} // namespace corvana
