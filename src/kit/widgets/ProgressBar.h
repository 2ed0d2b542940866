/*
 * Holds the fill of a bar and computes it from a value and a maximum of several number types. Each
 * SetProgress ends in MoveTo, which sets the fill at once unless a derived class overrides it.
 */
#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The fill of a Bar, from 0 to 1.
class ProgressBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fill READ Fill NOTIFY changed)

public:
    using QObject::QObject;

    float Fill() const { return fill_; }

    /// A maximum of 0 empties the bar.
    void SetProgress(const Decimal& currentValue, const Decimal& maxValue);
    void SetProgress(const BigInt& currentValue, const BigInt& maxValue);
    // Plain integers go through Decimal, so that 3 of 4 gives 0.75 and not the 0 of an integer
    // division.
    void SetProgress(std::integral auto currentValue, std::integral auto maxValue)
    {
        SetProgress(Decimal(currentValue), Decimal(maxValue));
    }

signals:
    void changed();

protected:
    // An override may take its time, but has to pass each new fill to SetFill, or QML will not
    // hear of it.
    virtual void MoveTo(float target) { SetFill(target); }
    void SetFill(float fill);

private:
    float fill_ = 0;
};

} // namespace corvana
