/*
 * Pairs an owned stack with a chosen number of its units. QML drives it through the Handle methods
 * and redraws on changed(), while the owning dialog listens to onChange and adds up GetCount.
 * Choosing spends nothing; the stack keeps its units.
 */
#pragma once

#include "base/Callback.h"
#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// A counter that chooses how many units of one owned stack to spend.
class SelectResource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the pickers")
    Q_PROPERTY(corvana::ItemLook look READ Look CONSTANT)
    Q_PROPERTY(QString input READ Input NOTIFY changed)
    Q_PROPERTY(bool active MEMBER active_ NOTIFY changed)
    Q_PROPERTY(bool canLower READ CanLower NOTIFY changed)
    Q_PROPERTY(bool canRaise READ CanRaise NOTIFY changed)

public:
    SelectResource(BackpackPtr stack, int count);

    // Counts units, not worth: 3 units of a stack whose BaseDamage is 100 make GetCount 300.
    int Count = 0;
    int countMin = 0;
    int countMax = 0;
    // Runs after changed() on each Refresh, but not after SetActive, which leaves the amount as it
    // was.
    Callback<> onChange;

    /// The worth of the chosen units: currency, or minutes.
    Decimal GetCount() const { return stack_->BaseDamage * Count; }
    const BackpackPtr& GetBackpackItem() const { return stack_; }
    void SetMinMax(int min, int max);
    void SetActive(bool active);

    Q_INVOKABLE void HandleMinus() { Step(-1); }
    Q_INVOKABLE void HandlePlus() { Step(1); }
    Q_INVOKABLE void HandleInput(const QString& text);

signals:
    void changed();

private:
    ItemLook Look() const;
    QString Input() const { return QString::number(Count); }
    bool CanLower() const { return Count > 0; }
    bool CanRaise() const { return Count < countMax; }

    void Step(int by);
    void Refresh();

    // ResourcePicker hands in the backpack's own entry rather than a clone, so it must not be
    // modified here.
    BackpackPtr stack_;
    bool active_ = true;
};

} // namespace corvana
