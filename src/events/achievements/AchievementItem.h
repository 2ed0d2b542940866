#pragma once

#include "events/achievements/Achievement.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

namespace corvana {

/// One row of the achievements panel. It shows its record as it was at the opening or at its last collect.
class AchievementItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of OpenAchievements")
    Q_PROPERTY(int kind READ Kind CONSTANT)
    Q_PROPERTY(QString itemName READ ItemName CONSTANT)
    Q_PROPERTY(int rewardValue READ Reward CONSTANT)
    Q_PROPERTY(int maxStars READ MaxStars CONSTANT)
    Q_PROPERTY(int stars READ StarCount NOTIFY changed)
    Q_PROPERTY(qreal progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString progressValue READ ProgressValue NOTIFY changed)
    Q_PROPERTY(bool canCollect READ CanCollect NOTIFY changed)

public:
    static constexpr int RewardValue = 5;
    static constexpr int PointsPerStar = 5;

    explicit AchievementItem(Achievement achievement) : shown_(std::move(achievement)) {}

    /// `button` is where the rubies start to fly.
    Q_INVOKABLE void HandleCollect(QPointF button);
    void UpdateUI();
    /// A finished achievement keeps its last threshold.
    BigInt GetCurrentThreshold() const;

signals:
    void changed();

private:
    int Kind() const { return static_cast<int>(shown_.ID); }
    QString ItemName() const { return shown_.Name; }
    static int Reward() { return RewardValue; }
    int MaxStars() const { return shown_.MaxStars; }
    int StarCount() const { return shown_.Stars; }
    qreal Progress() const;
    QString ProgressValue() const;
    bool CanCollect() const { return shown_.HasStarToCollect(); }

    Achievement shown_;
};

} // namespace corvana
