/*
 * Lists the point milestones and pays each one once, together with its bonuses. Claim marks the
 * milestone in the event's data and then shows each prize; a later Claim on the same row follows
 * OnGetMore instead.
 */
#include "events/weaponry/OpenAppreciationOrder.h"

#include "core/state/GameData.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/items/ItemLooks.h"

namespace corvana {

namespace {

void ClaimAndShow(const ItemData& prize)
{
    RewardRows rows;
    prize.ClaimReward(rows);
    // A ruby prize adds no row, so it opens no reward list.
    if (!rows.empty())
        RewardListManager::Instance->ShowRewards(rows);
}

} // namespace

void AORewardItem::Claim()
{
    if (!IsReached())
        return;
    if (IsClaimed()) {
        OnGetMore();
        return;
    }
    // Both flags are set before anything is paid, so another Claim takes the branch above.
    State().claimed = true;
    State().bonus = true;
    emit changed();
    ClaimAndShow(milestone_.reward);
    for (const ItemData& bonus : milestone_.Bonuses())
        ClaimAndShow(bonus);
}

WAOItem& AORewardItem::State() const
{
    return WARewards::StateOf(*GameData.wAData, milestone_);
}

double AORewardItem::Progress() const
{
    // The cast avoids integer division: 50 of 200 points give 0.25, and a surplus stops at 1.
    return std::min(1.0, static_cast<double>(GameData.wAData->Points) / milestone_.points);
}

QVariantList AORewardItem::BonusLooks() const
{
    return LooksOf(milestone_.Bonuses(), &ItemData::Look);
}

bool AORewardItem::IsReached() const
{
    return GameData.wAData->Points >= milestone_.points;
}

OpenAppreciationOrder::OpenAppreciationOrder()
{
    for (const RewardItemData& milestone : WARewards::Milestones) {
        rows_.Append(new AORewardItem(milestone))->OnGetMore.Set(this, [this] {
            OnGetMore();
            Close();
        });
    }
}

QString OpenAppreciationOrder::CoinText()
{
    return QString::number(GameData.wAData->Points);
}

} // namespace corvana
