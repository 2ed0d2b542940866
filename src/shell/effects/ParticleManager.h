#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Chooses the weather of the main screen.
class ParticleManager : public QObject, public Service<ParticleManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(int weather MEMBER weather_ NOTIFY changed)

public:
    enum ParticleEnum : int { Rays, Snow, Leaves, Bubbles };
    Q_ENUM(ParticleEnum)

    /// Any other value clears the sky.
    static void Active(ParticleEnum weather);

signals:
    void changed();

private:
    int weather_ = -1;
};

} // namespace corvana
