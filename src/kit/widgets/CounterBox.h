#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The number on a Badge. It is never negative, and the badge hides at zero.
class CounterBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    using QObject::QObject;

    int Count() const { return count_; }
    void SetValue(int value);
    void Increse() { SetValue(count_ + 1); }
    void Decrese() { SetValue(count_ - 1); }

signals:
    void changed();

private:
    int count_ = 0;
};

} // namespace corvana
