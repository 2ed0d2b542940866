#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// What the ad screen shows of the ad that is playing.
class AdPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)

public:
    explicit AdPlayer(QObject* parent = nullptr);

    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    void Refresh();

    bool shown_ = false;
    int secondsLeft_ = 0;
    double progress_ = 0;
    ClockTimer countdown_;
};

} // namespace corvana
