#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The button of one sale duration. While it is locked, only its lock can be pressed.
class ToggleListener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of ToggleGroupManager")
    Q_PROPERTY(int number MEMBER Number CONSTANT)
    Q_PROPERTY(int hours MEMBER hours_ CONSTANT)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY changed)
    Q_PROPERTY(bool isLocked MEMBER isLocked NOTIFY changed)

public:
    ToggleListener(int number, int hours) : Number(number), hours_(hours) {}

    /// From 1.
    int Number;
    Callback<> onClick;
    Callback<> onLockClick;

    void Set(bool value);
    void SetUnlock(bool locked);
    void Unlock() { SetUnlock(false); }

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnLockClick() { onLockClick(); }

signals:
    void changed();

private:
    int hours_;
    bool isOn = false;
    bool isLocked = false;
};

} // namespace corvana
