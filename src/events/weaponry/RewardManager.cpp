/*
 * Drives the level track: each button pays its prize plus event points once, and the bar follows
 * the highest tile. UpdateReward has to run after the event's Level changes, as it recomputes the
 * bar and makes the buttons read their state again.
 */
#include "events/weaponry/RewardManager.h"

#include "core/state/GameData.h"
#include "economy/rewards/ItemGrant.h"
#include "economy/rewards/RewardListManager.h"
#include "events/weaponry/CellItem.h"

namespace corvana {

void RewardItem::ClickGetReward()
{
    if (!IsClaimable())
        return;
    GameData.wAData->Received.push_back(Level);
    emit changed();

    RewardRows rows;
    // ClaimReward leaves no row for rubies, and without a row the method would return below before
    // adding the points.
    if (itemData.id == BacpackItemEnum::Ruby)
        GrantCurrency(rows, RewardTypeEnum::Ruby, itemData.value);
    else
        itemData.ClaimReward(rows);
    if (rows.empty())
        return;
    // Level 3 adds 150 points.
    const int points = PointsPerLevel * Level;
    GrantCurrency(rows, RewardTypeEnum::Point, points);
    RewardListManager::Instance->ShowRewards(rows);
}

QString RewardItem::Image() const
{
    // Button 1 asks for a tile of level 2, since every board has level 1.
    return WATheme::GetSpriteForLevel(GameData.wAData->Type, Level + 1);
}

QString RewardItem::TileText() const
{
    return QString::number(CellItem::LabelOf(Level + 1));
}

double RewardItem::Place() const
{
    return Level * RewardManager::ProgressDystans;
}

bool RewardItem::IsClaimable() const
{
    return WARewards::StateOf(*GameData.wAData, Level) == CanGetReward::YES;
}

bool RewardItem::IsReceived() const
{
    return WARewards::StateOf(*GameData.wAData, Level) == CanGetReward::Received;
}

void RewardManager::Init()
{
    rewardList_.Fill(WARewards::itemDatas.size(), [](int index) { return new RewardItem(index + 1); });
    UpdateReward();
}

void RewardManager::UpdateReward()
{
    // Tile level 5 gives 4 * 0.0854 = 0.3416, exactly where button 4 stands.
    progress_ = std::min(1.0, (GameData.wAData->Level - 1) * ProgressDystans);
    emit changed();
    for (RewardItem* reward : rewardList_.Rows<RewardItem>())
        emit reward->changed();
}

} // namespace corvana
