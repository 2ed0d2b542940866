#pragma once

#include "base/Decimal.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// A hero's four stats as the player reads them.
struct HeroStats {
    Q_GADGET
    QML_VALUE_TYPE(heroStats)
    Q_PROPERTY(QString damage MEMBER Damage)
    Q_PROPERTY(QString dps MEMBER DPS)
    Q_PROPERTY(QString critical MEMBER Critical)
    Q_PROPERTY(QString defense MEMBER Defense)

public:
    QString Damage;
    QString DPS;
    QString Critical;
    QString Defense;

    static HeroStats Of(const Decimal& damage, const Decimal& dps, float critical, const Decimal& defence);
};

} // namespace corvana
