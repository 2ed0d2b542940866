#pragma once

#include "inventory/items/Backpack.h"
#include "inventory/nests/Nest.h"
#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// One nest of the incubator panel. It works on the saved record itself, and derives all that it shows from it.
class EggNest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ViewIncubator")
    Q_PROPERTY(bool hatching READ IsHatching NOTIFY changed)
    Q_PROPERTY(bool hatched READ IsHatched NOTIFY changed)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook egg READ Look NOTIFY changed)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY changed)
    Q_PROPERTY(bool isEggs READ CouldTakeAnEgg NOTIFY changed)

public:
    enum class NestEnum { noneEggs, hatchesEgg, EndHatching };

    /// `cost` is the price in rubies of opening the nest.
    EggNest(Nest& record, int cost);

    Q_INVOKABLE void OnNestClicked();
    void OnEggSelected(const BackpackPtr& egg);
    void UpdateHatchTime() { emit changed(); }

signals:
    void changed();

private:
    NestEnum nestEnum() const;
    bool IsHatching() const { return nestEnum() == NestEnum::hatchesEgg; }
    bool IsHatched() const { return nestEnum() == NestEnum::EndHatching; }
    bool IsLocked() const { return !nest.enabled; }
    ItemLook Look() const;
    QString TimeText() const;
    bool CouldTakeAnEgg() const;

    void OfferUnlock();
    void ChooseEgg();
    void OfferSpeedUp();
    void Collect();

    Nest& nest;
    int cost;
};

} // namespace corvana
