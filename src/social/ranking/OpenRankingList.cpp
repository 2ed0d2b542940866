/*
 * Loads a ranking for each tab: 0 is power, 1 is points, 2 is kills, and other pages do nothing.
 */
#include "social/ranking/OpenRankingList.h"

namespace corvana {

OpenRankingList::OpenRankingList()
{
    HelpKey = "Help.Ranking";
    // Set before the first tab is activated, so that this activation can already start a load.
    tabs.OnPage.Set(this, [this](int page) { ChangePage(page); });
    tabs.ActivateTab(0);
}

void OpenRankingList::ChangePage(int page)
{
    if (page == 0)
        ShowPowers();
    else if (page == 1)
        ShowPoints();
    else if (page == 2)
        ShowKills();
}

} // namespace corvana
