/*
 * Declares the milestone panel and its rows. The panel creates the rows once; each copies its
 * milestone's fixed data but reads points and claim flags from the event's data on every call, so
 * that data must exist while the rows are in use.
 */
#pragma once

#include "events/weaponry/WARewards.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// One point milestone. Once it has been claimed, its button leads to the daily package.
class AORewardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenAppreciationOrder")
    Q_PROPERTY(QString scoreText READ ScoreText CONSTANT)
    Q_PROPERTY(double progress READ Progress CONSTANT)
    Q_PROPERTY(corvana::ItemLook reward READ RewardLook CONSTANT)
    Q_PROPERTY(QVariantList bonuses READ BonusLooks CONSTANT)
    Q_PROPERTY(bool reached READ IsReached CONSTANT)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)
    Q_PROPERTY(bool bonusClaimed READ IsBonusClaimed NOTIFY changed)

public:
    explicit AORewardItem(const RewardItemData& milestone) : milestone_(milestone) {}

    // Runs when a claimed row is pressed again. The panel's constructor sets it to call the
    // panel's own OnGetMore and then close the panel.
    Callback<> OnGetMore;

    // Does nothing until the points are reached.
    Q_INVOKABLE void Claim();

signals:
    // Makes QML read the two claim flags again; the CONSTANT properties don't follow it.
    void changed();

private:
    // A reference, so that the flags Claim sets land in the event's data and not in a copy.
    WAOItem& State() const;
    QString ScoreText() const { return QString::number(milestone_.points); }
    double Progress() const;
    ItemLook RewardLook() const { return milestone_.reward.Look(); }
    QVariantList BonusLooks() const;
    bool IsReached() const;
    bool IsClaimed() const { return State().claimed; }
    bool IsBonusClaimed() const { return State().bonus; }

    RewardItemData milestone_;
};

/// The list of the merge event's point milestones.
class OpenAppreciationOrder : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString coinText READ CoinText CONSTANT)
    Q_PROPERTY(corvana::RowModel* rows READ GetRows CONSTANT)

public:
    OpenAppreciationOrder();

    /// Opens the package panel.
    Callback<> OnGetMore;

private:
    static QString CoinText();
    RowModel* GetRows() { return &rows_; }

    RowModel rows_;
};

} // namespace corvana
