/*
 * Holds the daily and weekly pages behind two tabs and keeps them in step. A claim on either page
 * refreshes both pages and both tab marks, and a new day or week runs Init again.
 */
#include "events/checklist/OpenCheckList.h"

#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

OpenCheckList::OpenCheckList()
{
    CloseSound = SoundManager::PanelClose;
    tabs_.OnPage.Set(this, [this](int page) { ChangePage(page); });
    for (const CheckListPage* page : {&DailyView, &WeeklyView})
        connect(page, &CheckListPage::claimed, this, &OpenCheckList::CheckNew);
    GameTimeManager::Instance->onRestardDay.Add(this, [this] { Init(); });
    GameTimeManager::Instance->onRestardWeek.Add(this, [this] { Init(); });
}

void OpenCheckList::Init()
{
    GameData.DailyNew = false;
    DailyView.Build();
    WeeklyView.Build();
    tabs_.ActivateTab(0);
    // Runs after both Build calls, so that the chests, points and tab marks match the lists just
    // read.
    CheckNew();
}

void OpenCheckList::CheckNew()
{
    DailyView.CheckNew();
    WeeklyView.CheckNew();
    tabs_.SetNews(0, DailyView.HasNews());
    tabs_.SetNews(1, WeeklyView.HasNews());
}

void OpenCheckList::ChangePage(int page)
{
    page_ = page == 0 ? &DailyView : &WeeklyView;
    emit changed();
}

} // namespace corvana
