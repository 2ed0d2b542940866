#pragma once

#include "base/Service.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// The main screen's way to the incubator, which mirrors the first three nests.
class Incubator : public QObject, public Service<Incubator> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool unlocked MEMBER unlocked_ NOTIFY changed)
    Q_PROPERTY(QVariantList eggs MEMBER eggs NOTIFY changed)

public:
    /// One level later than the adventurer centre's button.
    static constexpr int UnlockLevel = 6;
    static constexpr int MirroredNests = 3;

    Incubator();

    Q_INVOKABLE void HandleClick();

signals:
    void changed();

private:
    void Refresh();

    bool unlocked_ = false;
    /// For each nest the egg's "picture", empty without one, and whether it has "hatched".
    QVariantList eggs;
};

} // namespace corvana
