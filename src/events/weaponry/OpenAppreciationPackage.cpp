/*
 * Sells daily packages for watched ads. Claim starts the ad and Grant, run from its callback,
 * takes one use off and pays the whole package into one reward list. The panel refreshes the
 * countdown and every row four times a second.
 */
#include "events/weaponry/OpenAppreciationPackage.h"

#include "core/state/GameData.h"
#include "core/text/DateTimeExt.h"
#include "core/text/Language.h"
#include "core/time/GameTimeManager.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/items/ItemLooks.h"
#include "shell/ads/AdManager.h"

namespace corvana {

void APRewardItem::Claim()
{
    // A use is spent in Grant, so none is lost if the callback doesn't run.
    if (IsAvailable())
        AdManager::Instance->Watch(this, [this] { Grant(); });
}

void APRewardItem::Grant()
{
    // Despite its name, claimed holds the uses left: with a daily limit of 3, one claim makes
    // DailyText show 2/3.
    --State().claimed;
    emit changed();
    RewardRows rewList;
    for (const ItemData& prize : package_.rewards)
        prize.ClaimReward(rewList);
    RewardListManager::Instance->ShowRewards(rewList);
}

WAPItem& APRewardItem::State() const
{
    return WARewards::StateOf(*GameData.wAData, package_);
}

QString APRewardItem::TitleText() const
{
    return Language::Format("WAP.ItemTitle", package_.id);
}

QVariantList APRewardItem::RewardLooks() const
{
    return LooksOf(package_.rewards, &ItemData::Look);
}

QString APRewardItem::DailyText() const
{
    const QString left = QString("%1/%2").arg(State().claimed).arg(package_.daily);
    return Language::Format("WAP.DailyLimit", left);
}

OpenAppreciationPackage::OpenAppreciationPackage()
{
    for (const APData& package : WARewards::Packages)
        rows_.Append(new APRewardItem(package));
    AdManager::Instance->LoadAd();
    // Fills the countdown at once instead of after the first interval.
    Update();
    Clock::Every(this, 0.25, [this] { Update(); });
}

void OpenAppreciationPackage::Update()
{
    resetInText = DateTimeExt::Convert(GameTimeManager::GetSecondToResetDay);
    emit changed();
    // The day may have turned.
    for (APRewardItem* row : rows_.Rows<APRewardItem>())
        emit row->changed();
}

} // namespace corvana
