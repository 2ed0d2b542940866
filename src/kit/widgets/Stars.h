#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The lit stars of a StarRow. Each time the row is full, it starts again in the next of four colours.
class Stars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)
    Q_PROPERTY(int maxStar MEMBER maxStar NOTIFY changed)

public:
    using QObject::QObject;

    int maxStar = 4;

    void SetStar(int count);
    /// The colour of the star at `index` in a row of `maxStar` that shows `count`.
    Q_INVOKABLE static QColor ColorAt(int index, int count, int maxStar);

signals:
    void changed();

private:
    int count_ = 0;
};

} // namespace corvana
