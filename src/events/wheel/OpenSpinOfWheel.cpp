/*
 * Takes a spin from the press to the payout. PressSpin starts a free spin directly and any other
 * through an ad; Spin then hands over to WheelOfFortune, which reports a sector to HandleResult,
 * where the spin is deducted and paid. One counter, GameData.freeSpin, holds both kinds: what
 * exceeds AdSpins is free, the rest needs ads.
 */
#include "events/wheel/OpenSpinOfWheel.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/time/GameTimeManager.h"
#include "economy/rewards/RewardListManager.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "events/prizes/Prize.h"
#include "events/train/OpenLuckyTrain.h"
#include "shell/ads/AdManager.h"
#include "shell/sound/SoundManager.h"

#include <array>

namespace corvana {

namespace {

/// In the order of the wheel's picture.
constexpr std::array<Prize, WheelOfFortune::SectorCount> wheelReward{{
    {RewardTypeEnum::CashPack, 500},
    {RewardTypeEnum::Time, 15},
    {RewardTypeEnum::Ruby, 1},
    {RewardTypeEnum::CashPack, 1000},
    {RewardTypeEnum::Card, 1, ItemClass::Rare},
    {RewardTypeEnum::Time, 5},
    {RewardTypeEnum::MeatPack, 1000},
    {RewardTypeEnum::RubiesPack, 5},
}};

} // namespace

OpenSpinOfWheel::OpenSpinOfWheel()
{
    HelpKey = "Help.Freespin";
    CloseSound = SoundManager::PanelClose;
    wheelOfFortune.onSpinComplete.Set(this, [this](int sector) { HandleResult(sector); });
    // These two handlers change no state; they make QML read again what is computed from GameData,
    // such as the spins left and the train's lock.
    GameTimeManager::Instance->onRestardDay.Add(this, [this] { emit changed(); });
    Game::Instance->OnNewLevel.Add(this, [this] { emit changed(); });
}

bool OpenSpinOfWheel::HasFreeSpin()
{
    // At 6 the next spin is free; from 5 down to 1 it costs an ad.
    return GameData.freeSpin > AdSpins;
}

bool OpenSpinOfWheel::HasSpin()
{
    return GameData.freeSpin > 0;
}

QString OpenSpinOfWheel::AdSpinsText()
{
    // The clamp keeps the free spin out of the text: 6 reads "5/5", not "6/5".
    return QString("%1/%2").arg(std::clamp(GameData.freeSpin, 0, AdSpins)).arg(AdSpins);
}

void OpenSpinOfWheel::Close()
{
    if (IsClosing())
        return;
    // This runs HandleResult for a turning wheel, so it has to come before the base class closes
    // the panel.
    wheelOfFortune.Finish();
    PanelOpen::Close();
}

void OpenSpinOfWheel::PressSpin()
{
    if (!HasSpin()) {
        // Brings a negative counter back to 0.
        GameData.freeSpin = 0;
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    SoundManager::Play(SoundManager::Click);
    // The counter drops only when the wheel stops, so without this check a second press could
    // start another spin on the same count.
    if (IsSpinning())
        return;
    if (HasFreeSpin())
        Spin();
    else
        ShowAd();
}

void OpenSpinOfWheel::HandleShowAnimation(bool show)
{
    GameData.SpinWheelSA = show;
    emit changed();
}

void OpenSpinOfWheel::OpenTrain()
{
    if (!IsTrainUnlocked())
        return;
    // Set before Close, so that the train is in place as the follow-up when the panel closes.
    OnClose.Set(this, ShowLuckyTrain::Show);
    Close();
}

void OpenSpinOfWheel::LoadAd()
{
    if (HasSpin() && !HasFreeSpin())
        AdManager::Instance->LoadAd();
}

void OpenSpinOfWheel::ShowAd()
{
    AdManager::Instance->Watch(
        this, [this] { AdReward(); }, AdEventType::Wheel);
}

void OpenSpinOfWheel::AdReward()
{
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
    Spin();
}

void OpenSpinOfWheel::Spin()
{
    // The state is set first because, with the animation off, SpinWheel runs HandleResult before
    // it returns. Set afterwards, it would stay at Spin and block further presses.
    state_ = SpinWheelEnum::Spin;
    emit changed();
    wheelOfFortune.SpinWheel();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::SpinWheel, 1);
}

void OpenSpinOfWheel::HandleResult(int sector)
{
    state_ = SpinWheelEnum::Waiting;
    --GameData.freeSpin;
    GenerateReward(sector);
    // Comes after the deduction: when the counter falls from 6 to 5, the next spin needs an ad and
    // LoadAd can see that.
    LoadAd();
    emit changed();
}

void OpenSpinOfWheel::GenerateReward(int sector)
{
    // The sector is an index into the table, so sector 2 pays one Ruby; at() throws for anything
    // beyond 7.
    RewardListManager::Instance->ShowRewards(wheelReward.at(sector).Grant());
}

bool OpenSpinOfWheel::ShowsAnimation()
{
    return GameData.SpinWheelSA;
}

bool OpenSpinOfWheel::IsTrainUnlocked()
{
    return GameData.Level >= GameData.UnlockElementLuckyTrain;
}

int OpenSpinOfWheel::TrainLevel()
{
    return GameData.UnlockElementLuckyTrain + 1;
}

} // namespace corvana
