/*
 * Starts spins of the lucky train for a ticket or an ad, and pays what they win. StartTrain
 * charges the ticket, or AdReward the ad, before Spin. Each stop comes back through
 * HandleSpinCompleted into pendingPrizes_, from which GrantPendingPrizes pays after a delay or
 * when the panel closes.
 */
#include "events/train/OpenLuckyTrain.h"

#include "core/state/GameData.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/train/TrainPrizes.h"
#include "events/wheel/OpenSpinOfWheel.h"
#include "inventory/items/BackpackManager.h"
#include "platform/Settings.h"
#include "shell/ads/AdManager.h"
#include "shell/panels/PanelManager.h"

namespace corvana {

namespace {

constexpr auto TrainAnimationSetting = "LTAnim";
constexpr double SecondsBeforePrize = 1;

BackpackPtr ticketItem()
{
    return BackpackManager::Instance->FindOwned(BacpackItemEnum::TrainTicket);
}

} // namespace

OpenLuckyTrain::OpenLuckyTrain() : _animation(Settings::GetInt(TrainAnimationSetting, 1) == 1)
{
    luckyTrainController.OnSpinCompleted.Set(this, [this](int index) { HandleSpinCompleted(index); });
    // The fight goes on behind the panel and may earn a ticket, and noon brings the ads back.
    Clock::Every(this, 1, [this] { emit changed(); });
}

void OpenLuckyTrain::Init()
{
    luckyTrainController.GenerateAll();
    if (const BackpackPtr tickets = ticketItem())
        GameData.trainTicket = tickets->Fragments.ToInt();
    // An ad is loaded ahead only when the next start would need one.
    if (!HasTicket() && CanStart())
        AdManager::Instance->LoadAd();
}

// Finish reports the outstanding stops into pendingPrizes_ first, so that the next line can pay
// them all in a single display.
void OpenLuckyTrain::Close()
{
    luckyTrainController.Finish();
    GrantPendingPrizes(pendingPrizes_.size());
    PanelOpen::Close();
}

void OpenLuckyTrain::StartTrain()
{
    // StartSpin ignores a call during a spin, so this must be tested before anything is charged.
    if (luckyTrainController.IsSpinning() || !CanStart())
        return;
    if (!HasTicket()) {
        AdManager::Instance->Watch(
            this, [this] { AdReward(); }, AdEventType::Train);
        return;
    }
    --GameData.trainTicket;
    BackpackManager::Instance->RemoveFragments(ticketItem(), 1);
    Spin();
}

void OpenLuckyTrain::HandleShowAnimation(bool show)
{
    _animation = show;
    Settings::SetInt(TrainAnimationSetting, show ? 1 : 0);
    emit changed();
}

void OpenLuckyTrain::OpenWheel()
{
    // Set before Close, which also pays the pending prizes.
    OnClose.Set(this, [] { PanelManager::Instance->Open<OpenSpinOfWheel>(); });
    Close();
}

void OpenLuckyTrain::AdReward()
{
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
    --GameData.trainAd;
    Spin();
}

// Without the animation the light takes one step and stops at once: from 4 it moves to 5, and the
// prize is at 2.
void OpenLuckyTrain::Spin()
{
    luckyTrainController.StartSpin();
    if (!_animation)
        luckyTrainController.ForceStop();
    emit changed();
}

void OpenLuckyTrain::HandleSpinCompleted(int index)
{
    pendingPrizes_.push_back(luckyTrainController.Items.at(index));
    // Half a second of flashing comes before this, so the prize is paid about 1.5 seconds after
    // the stop.
    Clock::After(this, SecondsBeforePrize, [this] { GrantPendingPrizes(1); });
}

// Pays the oldest prizes first, up to count. A timer that finds the queue already emptied by Close
// shows nothing.
void OpenLuckyTrain::GrantPendingPrizes(std::size_t count)
{
    RewardRows rows;
    for (; count > 0 && !pendingPrizes_.empty(); --count) {
        TrainPrizes::Grant(rows, pendingPrizes_.front());
        pendingPrizes_.pop_front();
    }
    if (!rows.empty())
        RewardListManager::Instance->ShowRewards(rows);
}

QString OpenLuckyTrain::TicketCount()
{
    return QString("x%1").arg(GameData.trainTicket);
}

bool OpenLuckyTrain::HasTicket()
{
    return GameData.trainTicket > 0;
}

bool OpenLuckyTrain::CanStart()
{
    return HasTicket() || GameData.trainAd > 0;
}

void ShowLuckyTrain::Show()
{
    PanelManager::Instance->Open<OpenLuckyTrain>();
}

} // namespace corvana
