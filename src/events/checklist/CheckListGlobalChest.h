#pragma once

#include "base/Callback.h"
#include "events/checklist/ChestState.h"
#include "events/prizes/Prize.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

enum class PointsEnum { Point20, Point40, Point60, Point80, Point100 };

/// One of a check list's five point chests. Its reward is drawn anew with every panel, and never saved.
class CheckListGlobalChest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by CheckListPage")
    Q_PROPERTY(int threshold READ Threshold CONSTANT)
    Q_PROPERTY(QString sprite READ Sprite NOTIFY changed)
    Q_PROPERTY(bool available READ IsAvailable NOTIFY changed)
    Q_PROPERTY(bool collected READ IsCollected NOTIFY changed)

public:
    static constexpr int BonusPoints = 250;

    explicit CheckListGlobalChest(PointsEnum points) : points_(points), reward_(GenerateReward(points)) {}

    /// Runs when the chest has been opened.
    Callback<> onGetReward;

    static Prize GenerateReward(PointsEnum id);
    Q_INVOKABLE void GetReward();
    void SetState(ChestState state);

signals:
    void changed();

private:
    int Threshold() const;
    QString Sprite() const;
    bool IsAvailable() const { return state_ == ChestState::Available; }
    bool IsCollected() const { return state_ == ChestState::Collected; }

    PointsEnum points_;
    Prize reward_;
    ChestState state_ = ChestState::Locked;
};

} // namespace corvana
