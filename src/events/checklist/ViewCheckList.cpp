/*
 * Keeps the badge of the check-list button up to date by counting again after a finished task, a
 * load, a new day or the closing of the panel.
 */
#include "events/checklist/ViewCheckList.h"

#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "events/checklist/CheckList.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/checklist/CheckListGenerateWeeklyTask.h"
#include "events/checklist/OpenCheckList.h"
#include "persistence/save/GameSaveManager.h"
#include "shell/menu/LowerMenu.h"

namespace corvana {

ViewCheckList::ViewCheckList()
{
    CheckListGenerateDailyTask::onTaskComplete.Add(this, [this] { Check(); });
    CheckListGenerateWeeklyTask::onTaskComplete.Add(this, [this] { Check(); });
    GameSaveManager::Instance->onLoadGame.Add(this, [this] { Check(); });
    GameTimeManager::Instance->onRestardDay.Add(this, [this] {
        GameData.DailyNew = true;
        Check();
    });
}

void ViewCheckList::Check()
{
    const int claimable = CheckList::Of(false).Claimable() + CheckList::Of(true).Claimable();
    // One claim, or a new day, gives the plain badge and a count of 0. Three claims show 3, but
    // only once DailyNew is false.
    isNew_ = claimable == 1 || GameData.DailyNew;
    count_ = isNew_ ? 0 : claimable;
    emit changed();
}

void ViewCheckList::HandleOpen()
{
    QPointer<OpenCheckList> panel;
    LowerMenu::Instance->OpenCheckListPanel(panel);
    // Counts again on closing, because claims and OpenCheckList::Init, which clears DailyNew,
    // change the badge while the panel is open.
    panel->OnBeforClose.Set(this, [this] { Check(); });
}

} // namespace corvana
