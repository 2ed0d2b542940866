#pragma once

#include "events/weaponry/WARewards.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// One daily package, and how often an ad can still buy it today.
class APRewardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenAppreciationPackage")
    Q_PROPERTY(QString titleText READ TitleText CONSTANT)
    Q_PROPERTY(QVariantList rewardList READ RewardLooks CONSTANT)
    Q_PROPERTY(QString dailyText READ DailyText NOTIFY changed)
    Q_PROPERTY(bool available READ IsAvailable NOTIFY changed)

public:
    explicit APRewardItem(const APData& package) : package_(package) {}

    Q_INVOKABLE void Claim();

signals:
    void changed();

private:
    WAPItem& State() const;
    QString TitleText() const;
    QVariantList RewardLooks() const;
    QString DailyText() const;
    bool IsAvailable() const { return State().claimed > 0; }
    void Grant();

    APData package_;
};

/// The merge event's daily packages, and the time until they are renewed.
class OpenAppreciationPackage : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString resetInText MEMBER resetInText NOTIFY changed)
    Q_PROPERTY(corvana::RowModel* rows READ GetRows CONSTANT)

public:
    OpenAppreciationPackage();

private:
    RowModel* GetRows() { return &rows_; }
    void Update();

    QString resetInText;
    RowModel rows_;
};

} // namespace corvana
