#pragma once

#include "base/Callback.h"
#include "platform/Clock.h"
#include "platform/Tween.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqml.h>

namespace corvana {

/// Moves the fly from point to point across the sky, and then back to its resting place beyond the screen's edge.
class FlyMovement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by FlyManager")
    Q_PROPERTY(QPointF position MEMBER position_ NOTIFY moved)
    Q_PROPERTY(qreal heading MEMBER lastAngle NOTIFY moved)
    Q_PROPERTY(bool resting READ IsResting NOTIFY moved)

public:
    /// Raised when the fly is back.
    Callback<> OnFlyMovementComplete;

    void StartFlying();
    void StopFlying();
    void ReturnToStart();
    void CreateEffect() { emit caught(position_); }
    bool IsResting() const { return position_ == StartPosition; }

signals:
    void moved();
    void caught(QPointF place);

private:
    static constexpr QPointF StartPosition{-60, 330};

    void FlyToNextPoint();
    void MoveTo(QPointF target, double seconds, std::function<void()> onArrival);
    void KillActiveTweens();
    void OnAnimationComplete();
    static QPointF GetRandomPositionWithinCanvas();

    /// The fly's middle, in the sky's design units.
    QPointF position_ = StartPosition;
    /// Clockwise from upright, in degrees.
    double lastAngle = 0;
    double elapsedTime = 0;
    bool isFlying = false;
    Tween movementTween;
    ClockTimer landingDelayTween;
};

} // namespace corvana
