/*
 * Holds a count with its limits and offers QML the buttons and the text field that change it. The
 * handlers do not check the limits themselves but leave that to SetCount. Each change emits
 * changed for the view and then calls onUpdateCounters for the owner.
 */
#pragma once

#include "base/Callback.h"
#include "base/Decimal.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// A whole number that the player types, or steps by a hundredth of its maximum. CountField.qml draws it.
class NumberOfElements2 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(QString input READ Input NOTIFY changed)
    Q_PROPERTY(QString valueKilo READ ValueKilo NOTIFY changed)
    Q_PROPERTY(bool active MEMBER active_ NOTIFY changed)
    Q_PROPERTY(bool canLower READ CanLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ CanRaise NOTIFY changed)

public:
    // Code that writes this directly bypasses the limits and the notifications; UpdateCounters
    // sends the latter.
    Decimal Count;
    Callback<> onUpdateCounters;

    void SetMinMax(const Decimal& min, const Decimal& max);
    // Changes only whether the buttons are enabled: the count stays, and onUpdateCounters is not
    // called.
    void SetActive(bool active);
    void UpdateCounters();
    Decimal Get1Percent() const;

    Q_INVOKABLE void HandleMinus() { SetCount(Count - Get1Percent()); }
    // May overshoot, as SetCount clamps: with a maximum of 250 the step is 2, and 249 goes to 250,
    // not 251.
    Q_INVOKABLE void HandlePlus() { SetCount(Count + Get1Percent()); }
    Q_INVOKABLE void HandleMax() { SetCount(countMax); }
    /// Anything but a number changes nothing.
    Q_INVOKABLE void HandleTextInputChange(const QString& text);

signals:
    void changed();

private:
    QString Input() const { return Count.ToString(); }
    QString ValueKilo() const;
    bool CanLower() const { return active_ && Count > 0; }
    // Once the maximum is reached, a further step would change nothing.
    bool CanRaise() const { return active_ && Count < countMax; }
    void SetCount(const Decimal& count);

    Decimal countMin;
    Decimal countMax = 100;
    bool active_ = false;
};

} // namespace corvana
