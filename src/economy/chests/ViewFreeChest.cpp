/*
 * Opens a free chest, either a waiting one or the extra one for an ad, and both ways end in
 * GenerateReward. A waiting chest leaves the dialog open on the next chest, while the ad chest
 * closes it.
 */
#include "economy/chests/ViewFreeChest.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "economy/chests/Chest.h"
#include "economy/chests/LogicFreeChest.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewFreeChest::Init()
{
    ShowChest(GameData.freeChestType, false);
    SoundManager::Play(SoundManager::Open);
}

void ViewFreeChest::GetReward()
{
    if (IsForAd()) {
        WatchAdFor([this] { RewardAd(); }, AdEventType::FreeChest);
    } else if (Waiting() > 0) {
        // The count drops before GenerateReward, because RestartSchedule reads it to tell whether
        // another chest still waits.
        --GameData.freeChestCount;
        SoundManager::Play(SoundManager::Click);
        GenerateReward();
    }
}

void ViewFreeChest::RewardAd()
{
    --GameData.freeChestAd;
    GenerateReward();
    Close();
}

void ViewFreeChest::GenerateReward()
{
    // The contents are granted before RollNextFree overwrites the kind; the later ShowChest then
    // shows the next chest.
    const RewardRows rewardList = Chest::Of(GameData.freeChestType).GrantFree();
    LogicFreeChest::RestartSchedule();
    GameData.freeChestType = Chest::RollNextFree();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::OpenChest, 1);
    Game::Instance->SetShopCounterBox();
    RewardListManager::Instance->ShowRewards(rewardList);
    SoundManager::Play(SoundManager::Collect);
    ShowChest(GameData.freeChestType, false);
    emit changed();
}

int ViewFreeChest::Waiting()
{
    return GameData.freeChestCount;
}

bool ViewFreeChest::IsForAd()
{
    return LogicFreeChest::IsAdChestOffered();
}

} // namespace corvana
