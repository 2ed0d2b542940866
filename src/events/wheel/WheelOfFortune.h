#pragma once

#include "base/Callback.h"
#include "platform/Tween.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The wheel itself: it draws one of eight sectors and turns until that one lies under the pointer.
class WheelOfFortune : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenSpinOfWheel")
    Q_PROPERTY(qreal angle READ Angle NOTIFY turned)

public:
    static constexpr int SectorCount = 8;

    Callback<int> onSpinComplete;

    void SpinWheel();
    /// Ends a running spin at once, on the sector that was drawn.
    void Finish();
    /// The sector under the pointer.
    int DeterminePosition() const;
    /// Clockwise, in degrees.
    double Angle() const { return angle_; }

signals:
    void turned();

private:
    void TurnTo(double angle, double seconds, QEasingCurve::Type ease, std::function<void()> next);
    void SetAngle(double angle);
    void OnSpinComplete();

    double angle_ = 0;
    double targetAngle = 0;
    Tween turn_;
};

} // namespace corvana
