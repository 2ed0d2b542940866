#pragma once

#include "base/Callback.h"
#include "platform/Tween.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Lets a cave's defeated monster dwindle away, and the next one grow in its place.
class DungeonMonsterEffects : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by DungeonManager")
    /// The picture's scale and opacity.
    Q_PROPERTY(double presence MEMBER presence_ NOTIFY changed)

public:
    using QObject::QObject;

    Callback<> onShrinkEnd;
    Callback<> onExpandEnd;

    void ShrinkAndFadeOut() { Move(1, 0, onShrinkEnd); }
    void ExpandAndFadeIn() { Move(0, 1, onExpandEnd); }
    /// Restores the picture without a callback.
    void Cancel();

signals:
    void changed();

private:
    void Move(double from, double to, Callback<>& onEnd);
    void SetPresence(double presence);

    Tween motion_;
    double presence_ = 1;
};

} // namespace corvana
