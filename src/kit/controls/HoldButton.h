#pragma once

#include "base/Callback.h"
#include "platform/Clock.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Tells a long press on a HoldArea from a short one.
class HoldButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double holdDuration MEMBER holdDuration)

public:
    using QObject::QObject;

    double holdDuration = 1;
    Callback<> onHold;
    /// Raised on every release, also after a hold.
    Callback<> onClick;

    Q_INVOKABLE void PointerDown();
    Q_INVOKABLE void PointerUp();
    /// The press became a drag of the list around the button.
    Q_INVOKABLE void Cancel() { pendingHold_.Cancel(); }

signals:
    void held();

private:
    ClockTimer pendingHold_;
};

} // namespace corvana
