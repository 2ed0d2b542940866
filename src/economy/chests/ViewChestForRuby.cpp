/*
 * Runs the sale of a ruby chest from the click to the rewards. Buy goes on to GetReward only when
 * TryPay succeeds, and GetReward grants the contents, reports the purchase, counts the opening for
 * the daily task, shows the rewards and closes the dialog.
 */
#include "economy/chests/ViewChestForRuby.h"

#include "core/numbers/NumberEncoder.h"
#include "economy/chests/Chest.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewChestForRuby::ViewChestForRuby(UIManagerChest kind, int price) : chestType(kind), Rubby(price)
{
    hasCloseSound = false;
    ShowChest(kind, true);
}

void ViewChestForRuby::Buy()
{
    SoundManager::Play(SoundManager::Click);
    if (ViewNotEnough::TryPay(BacpackItemEnum::Ruby, Rubby))
        GetReward();
}

void ViewChestForRuby::GetReward()
{
    const Chest& chest = Chest::Of(chestType);
    const RewardRows rewardList = chest.GrantBought();
    // A tracking value of 0 means that the kind has nothing to report, as with Wooden.
    if (chest.TrackingValue != 0)
        TrackPurchase(chest.TrackingValue);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::OpenChest, 1);
    RewardListManager::Instance->ShowRewards(rewardList);
    Close();
}

QString ViewChestForRuby::RubiesText() const
{
    return NumberEncoder::Format(Rubby);
}

} // namespace corvana
