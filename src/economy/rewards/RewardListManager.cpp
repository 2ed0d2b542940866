/*
 * Adds the granted rows to those still pending and opens a reveal panel, or runs OnClose at once
 * when nothing is pending.
 */
#include "economy/rewards/RewardListManager.h"

#include "economy/rewards/ViewRewardList.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

void RewardListManager::ShowRewards(const RewardRows& rows)
{
    RewardList.insert(RewardList.end(), rows.begin(), rows.end());
    if (RewardList.empty())
        OnClose();
    else
        PanelManager::Instance->Open<ViewRewardList>()->OnClose = OnClose;
}

} // namespace corvana
