#pragma once

#include "events/weaponry/WARewards.h"
#include "kit/RowModel.h"

namespace corvana {

/// One button of the level track: the tile that it asks for, and the prize.
class RewardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by RewardManager")
    Q_PROPERTY(QString image READ Image CONSTANT)
    Q_PROPERTY(QString tileText READ TileText CONSTANT)
    Q_PROPERTY(corvana::ItemLook prize READ Prize CONSTANT)
    Q_PROPERTY(double place READ Place CONSTANT)
    Q_PROPERTY(bool claimable READ IsClaimable NOTIFY changed)
    Q_PROPERTY(bool received READ IsReceived NOTIFY changed)

public:
    static constexpr int PointsPerLevel = 50;

    explicit RewardItem(int level) : Level(level), itemData(WARewards::itemDatas[level - 1]) {}

    const int Level;
    const ItemData itemData;

    Q_INVOKABLE void ClickGetReward();

signals:
    void changed();

private:
    QString Image() const;
    QString TileText() const;
    ItemLook Prize() const { return itemData.Look(); }
    /// How far along the bar it stands.
    double Place() const;
    bool IsClaimable() const;
    bool IsReceived() const;
};

/// The level track above the board: a bar that follows the highest tile, with a reward for each level.
class RewardManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a part of the board panel")
    Q_PROPERTY(corvana::RowModel* rewardList READ GetRewardList CONSTANT)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)

public:
    /// The share of the bar for each level.
    static constexpr double ProgressDystans = 854 / 10'000.0;

    void Init();
    void UpdateReward();

signals:
    void changed();

private:
    RowModel* GetRewardList() { return &rewardList_; }

    RowModel rewardList_;
    double progress_ = 0;
};

} // namespace corvana
