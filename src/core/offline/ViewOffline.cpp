/*
 * Shows the offline income and pays it out. Init has to come first, as it caps the time and
 * computes the income that both the texts and the payment use. Opening the panel then sets the
 * progress bar going, and the end of its fill unlocks HandleGet, which hands the rewards over and
 * closes the panel.
 */
#include "core/offline/ViewOffline.h"

#include "core/fight/MonsterLogic.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/state/GameData.h"
#include "core/text/DateTimeExt.h"
#include "core/text/Language.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/items/BackpackManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

namespace {

// Amounts of 0 add no row. Fragments and rubies come from whole hours, so an absence under one
// hour brings cash at most.
RewardRows HandOver(const OfflineIncome& income)
{
    RewardRows rewardList;
    if (const Decimal cash = income.CashToPay(); cash > 0)
        GrantCurrency(rewardList, RewardTypeEnum::Money, cash);
    if (income.FragmentsToPay() > 0)
        BackpackManager::Instance->AddRandomItemToBackBack(&rewardList, ItemClass::Common, income.FragmentsToPay());
    if (income.rubies > 0)
        GrantCurrency(rewardList, RewardTypeEnum::Ruby, income.rubies);
    if (income.premiumFragment > 0)
        BackpackManager::Instance->AddRandomItemToBackBack(&rewardList, ItemClass::Epic, income.premiumFragment);
    return rewardList;
}

} // namespace

void ViewOffline::Init(qint64 secondsToPay, qint64 totalSecond)
{
    const qint64 cap = OfflineIncome::CapSeconds();
    // For divides by this time, so `secondsToPay` must be at least 1.
    time = std::min(secondsToPay, cap);
    income_ = OfflineIncome::For(time, Game::Instance->monsterLogic->GetMonsterHP());
    OnOpen.Add(this, [this] { HandleOnOpen(); });

    offlineTimeText = Language::Format("Offline.Desc", DateTimeExt::Convert(totalSecond));
    textOffline = DateTimeExt::Convert(secondsToPay) + "/" + DateTimeExt::Convert(cap);
    dollarsText = NumberEncoder::FormatNumber(income_.CashToPay());
    freeFragmentsText = QString::number(income_.FragmentsToPay());
    premiumFragmentsText = QString::number(income_.premiumFragment);
    rubiesText = QString::number(income_.rubies);
    SoundManager::Play(SoundManager::Click);
    emit changed();
}

void ViewOffline::HandleOnOpen()
{
    SoundManager::Play(SoundManager::Click);
    // The handler is set before the progress, so that it is in place whenever the fill ends.
    progressBar->OnEndFill.Set(this, [this] { HandleOnEndFill(); });
    progressBar->SetProgress(Decimal(time), Decimal(OfflineIncome::CapSeconds()));
}

void ViewOffline::HandleOnEndFill()
{
    canClaim_ = true;
    emit changed();
}

void ViewOffline::HandleGet()
{
    // Tests and clears the flag in one step, so a second tap cannot pay the same income again.
    if (!std::exchange(canClaim_, false))
        return;
    SoundManager::Play(SoundManager::Collect);
    if (const RewardRows rewardList = HandOver(income_); rewardList.empty()) {
        OnClaimReward();
    } else {
        // With rewards to show, the callback is left to the reward list instead of being called
        // here.
        RewardListManager::Instance->OnClose = OnClaimReward;
        RewardListManager::Instance->ShowRewards(rewardList);
    }
    GameData.offlineTaken = true;
    Game::Instance->UpdateUI();
    Close();
}

} // namespace corvana
