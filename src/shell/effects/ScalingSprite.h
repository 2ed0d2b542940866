#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Makes a monster's picture (a SquashingPicture) flinch at a hit and flatten at its defeat.
class ScalingSprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a fight")

public:
    using QObject::QObject;

    void Click();
    /// Also the one place where a kill counts for the check lists.
    void Kill();

signals:
    void hit();
    void killed();
};

} // namespace corvana
