#include "events/checklist/OpenCheckList.h"

#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

OpenCheckList::OpenCheckList()
{
    CloseSound = SoundManager::PanelClose;
    tabs_.OnPage.Set(this, [this](int page) { ChangePage(page); });
    for (const CheckListPage* page : {&daily_, &weekly_})
        connect(page, &CheckListPage::claimed, this, &OpenCheckList::CheckNew);
    GameTimeManager::Instance->onRestardDay.Add(this, [this] { Init(); });
    GameTimeManager::Instance->onRestardWeek.Add(this, [this] { Init(); });
}

void OpenCheckList::Init()
{
    GameData.DailyNew = false;
    daily_.Build();
    weekly_.Build();
    tabs_.ActivateTab(0);
    CheckNew();
}

void OpenCheckList::CheckNew()
{
    daily_.CheckNew();
    weekly_.CheckNew();
    tabs_.SetNews(0, daily_.HasNews());
    tabs_.SetNews(1, weekly_.HasNews());
}

void OpenCheckList::ChangePage(int page)
{
    page_ = page == 0 ? &daily_ : &weekly_;
    emit changed();
}

} // namespace corvana
