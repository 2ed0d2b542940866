#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The quantity chosen in a QuantityPicker, whose buttons, slider and field all show the same number.
class NumberOfElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER Count NOTIFY changed)
    Q_PROPERTY(int countMin MEMBER countMin NOTIFY changed)
    Q_PROPERTY(int countMax MEMBER countMax NOTIFY changed)

public:
    using QObject::QObject;

    int Count = 1;
    Callback<> OnUpdateCounters;

    /// Count becomes `min` even when `max` is below it, so the owner still has to check its stock.
    void Init(int min, int max);
    void UpdateCounters();

    Q_INVOKABLE void HandleMinus() { Choose(Count - 1.0); }
    Q_INVOKABLE void HandlePlus() { Choose(Count + 1.0); }
    Q_INVOKABLE void HandleSlider(double value) { Choose(std::trunc(value)); }
    Q_INVOKABLE void HandleTextInputChange(const QString& text);

signals:
    void changed();

private:
    void Choose(double wanted);

    int countMin = 1;
    int countMax = 1;
    bool isUpdating = false;
};

} // namespace corvana
