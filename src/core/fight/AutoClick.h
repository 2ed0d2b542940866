#pragma once

#include "base/Callback.h"

#include <QObject>

namespace corvana {

/// Times the automatic hit: once a second, less what the attack-speed upgrade takes off.
class AutoClick : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    Callback<> onUpdate;

    /// Hits at once and from then on, for as long as this object lives.
    void Start();
};

} // namespace corvana
