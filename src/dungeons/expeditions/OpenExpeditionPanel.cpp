/*
 * Drives the expedition from its unlock to the claim, on top of the rules in Expedition. The
 * buttons check, take payment and change GameData, then call the Update methods, whose signals
 * make the bound properties read again. A one-second timer keeps the countdown moving and ends a
 * journey while the panel is open. Prices and the reward table are stored in the panel, so they
 * change only when their own Update method runs.
 */
#include "dungeons/expeditions/OpenExpeditionPanel.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "core/text/Timer.h"
#include "core/wallet/CurrencyManager.h"
#include "economy/rewards/RewardListManager.h"
#include "economy/shortage/ViewNotEnough.h"
#include "economy/shortage/ViewSelectTimeStone.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/ads/AdManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

OpenExpeditionPanel::OpenExpeditionPanel()
{
    HelpKey = "Help.Expedition";
    CloseSound = SoundManager::PanelClose;
    Clock::Every(this, 1, [this] { UpdateStatus(); });
}

void OpenExpeditionPanel::Init()
{
    // The table and the prices are filled before the later calls emit changed, so the bound texts
    // do not read the initial zeros.
    UpdateRewards();
    UpdatePrices();
    UpdateLevel();
    UpdateStatus();
}

void OpenExpeditionPanel::HandleUnlockCash()
{
    SoundManager::Play(SoundManager::Click);
    // The lock is checked before the money is taken, so a second press after the unlock costs
    // nothing.
    if (!IsLocked() || CurrencyManager::Instance->Money() < CashToUnlock)
        return;
    CurrencyManager::Instance->SpendMoney(CashToUnlock);
    HandleUnlockExpeditions();
}

void OpenExpeditionPanel::HandleUnlockRubies()
{
    SoundManager::Play(SoundManager::Click);
    if (!IsLocked() || CurrencyManager::Instance->Rubies() < RubiesToUnlock)
        return;
    CurrencyManager::Instance->SpendRubies(RubiesToUnlock);
    HandleUnlockExpeditions();
}

void OpenExpeditionPanel::HandleUnlockExpeditions()
{
    SoundManager::Play(SoundManager::Update);
    // Level 0 stands for locked, so setting 1 is the whole unlock.
    GameData.expeditionLevel = 1;
    UpdateLevel();
}

void OpenExpeditionPanel::StartExpeditionWithMeat()
{
    SoundManager::Play(SoundManager::Click);
    // Payment follows both checks, so pressing again while a party is away spends no meat.
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Meat, expeditionCost) || !IsWaiting())
        return;
    CurrencyManager::Instance->SpendMeat(expeditionCost);
    StartExpedition();
}

void OpenExpeditionPanel::StartExpeditionWithRubies()
{
    SoundManager::Play(SoundManager::Click);
    if (!ViewNotEnough::EnsureEnough(BacpackItemEnum::Ruby, rubiesCost) || !IsWaiting())
        return;
    CurrencyManager::Instance->SpendRubies(rubiesCost);
    StartExpedition();
}

void OpenExpeditionPanel::StartExpedition()
{
    // This sets the start and the length that UpdateStatus needs for the progress bar.
    Expedition::SendForExpedition();
    UpdateStatus();
}

void OpenExpeditionPanel::WatchAdForBoost()
{
    AdManager::Instance->Watch(
        this, [this] { RewardAd(); }, AdEventType::ExpeditionMinus30m);
}

void OpenExpeditionPanel::RewardAd()
{
    // The ad takes off its 30 minutes by the same route as rubies and time stones.
    OnTimeSelected(AdBoostMinutes);
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
}

void OpenExpeditionPanel::BuyExpeditionBoost()
{
    SoundManager::Play(SoundManager::Click);
    // The cost falls as time passes, so it is read once and used for both the payment and the
    // minutes. With 25 minutes left it is 2 rubies, which take off 20.
    const int cost = BoostCost();
    if (!ViewNotEnough::TryPay(BacpackItemEnum::Ruby, cost))
        return;
    OnTimeSelected(cost * Expedition::RUBIES_PER_MINUTE);
}

void OpenExpeditionPanel::UseTimeStone()
{
    auto* picker = PanelManager::Instance->Open<ViewSelectTimeStone>(static_cast<int>(Expedition::GetTimeRemaining()));
    picker->onSelected.Set(this, [this](int minutes) { OnTimeSelected(minutes); });
}

void OpenExpeditionPanel::OnTimeSelected(int minutes)
{
    // Shortening may use up the whole journey, and UpdateStatus then ends it at once instead of at
    // the next tick.
    Expedition::Shorten(minutes);
    UpdateStatus();
}

void OpenExpeditionPanel::ClaimRewards()
{
    // Only a finished journey pays out, and the status goes back to Waiting before the reward is
    // granted, so a repeated call stops here.
    if (!IsFinished())
        return;
    emit claimed();
    SoundManager::Play(SoundManager::MissionSuccess);
    GameData.expeditionCount = 0;
    GameData.expeditionStatus = ExpeditionStatusEum::Waiting;
    // GetReward draws from the table that was on show, so UpdateRewards must come after it; it
    // builds the table for the next journey.
    RewardListManager::Instance->ShowRewards(expeditionReward.GetReward());
    UpdateRewards();
    // The reward may hold binoculars, which count towards the next level.
    UpdateLevel();
    Game::Instance->SetShopCounterBox();
}

void OpenExpeditionPanel::UpgradeExpedition()
{
    SoundManager::Play(SoundManager::Update);
    Expedition::Upgrade();
    // The new level changes the prices, the binoculars needed and the length of a journey under
    // way, so all three are refreshed.
    UpdatePrices();
    UpdateLevel();
    UpdateStatus();
}

void OpenExpeditionPanel::UpdatePrices()
{
    expeditionCost = Expedition::MeatPrice();
    rubiesCost = Expedition::RubyPrice();
}

void OpenExpeditionPanel::UpdateRewards()
{
    expeditionReward.GenerateRewardList();
    emit rewardsChanged();
}

void OpenExpeditionPanel::UpdateStatus()
{
    Expedition::EndIfDue();
    // Both values are in seconds: a 4-hour journey has a total of 14400.
    journey_->SetProgress(static_cast<long long>(Expedition::GetTimeRemaining()), GameData.timeExpedition * 3600);
    emit changed();
}

void OpenExpeditionPanel::UpdateLevel()
{
    // With no price left to reach, the bar is filled as 1 of 1.
    if (const int need = Expedition::UpgradePrice(); need > 0)
        levelProgress_->SetProgress(GameData.binoculars, need);
    else
        levelProgress_->SetProgress(1, 1);
    emit changed();
}

QVariantList OpenExpeditionPanel::GenerateRewardToShow() const
{
    return LooksOf(expeditionReward.list, &PosibleExpeditionReward::Look);
}

QString OpenExpeditionPanel::CashToUnlockText()
{
    return StringExtensions::NumberFormat(CashToUnlock);
}

QString OpenExpeditionPanel::RubiesToUnlockText()
{
    return StringExtensions::NumberFormat(RubiesToUnlock);
}

QString OpenExpeditionPanel::Duration()
{
    // Not timeExpedition, which is an hour short between the unlock and the first journey.
    return QString("%1h").arg(GameData.expeditionLevel + Expedition::BASE_EXPEDITION_DURATION);
}

QString OpenExpeditionPanel::ExpeditionCostText() const
{
    return StringExtensions::NumberFormat(expeditionCost);
}

QString OpenExpeditionPanel::RubiesCostText() const
{
    return StringExtensions::NumberFormat(rubiesCost);
}

QString OpenExpeditionPanel::TimerText()
{
    // Finished is checked first, because the remaining time is then 0 or negative.
    if (IsFinished())
        return Language::Load("OpenExpedition.Completed");
    return Timer::FormatTime(static_cast<long long>(Expedition::GetTimeRemaining()));
}

int OpenExpeditionPanel::BoostCost()
{
    return Expedition::CalculateRubiesCost(Expedition::GetTimeRemaining());
}

QString OpenExpeditionPanel::BoostCostText()
{
    return StringExtensions::NumberFormat(BoostCost());
}

bool OpenExpeditionPanel::HasTimeStones()
{
    return BackpackManager::Instance->OwnsAny(ConsumableType::TimeStone);
}

int OpenExpeditionPanel::Level()
{
    return GameData.expeditionLevel;
}

QString OpenExpeditionPanel::BinocularText()
{
    const int need = Expedition::UpgradePrice();
    // Shows owned and needed binoculars, such as 3/20, or the text for the highest level when
    // there is no price.
    return need > 0 ? QString("%1/%2").arg(GameData.binoculars).arg(need) : Language::Load("OpenExpedition.Max");
}

} // namespace corvana
