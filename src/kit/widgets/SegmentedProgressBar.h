#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// How many segments a SegmentBar has, and how many of them are filled.
class SegmentedProgressBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(int max READ Max NOTIFY changed)

public:
    using QObject::QObject;

    int Current() const { return current_; }
    int Max() const { return _max; }
    void SetProgress(int current, int max);

signals:
    void changed();

private:
    int current_ = 3;
    int _max = 5;
};

} // namespace corvana
