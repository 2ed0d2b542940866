#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The value of a Slider, and what the player does to it.
class SliderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ Value NOTIFY changed)

public:
    using QObject::QObject;

    Callback<> onPointerDown;
    Callback<> onPointerUp;
    Callback<float> onValueChanged;

    float Value() const { return value_; }
    Q_INVOKABLE void SetValue(float value);
    Q_INVOKABLE void PointerDown() { onPointerDown(); }
    Q_INVOKABLE void PointerUp() { onPointerUp(); }

signals:
    void changed();

private:
    float value_ = 0;
};

} // namespace corvana
