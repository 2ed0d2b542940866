#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

#include <array>

namespace corvana {

/// The choice of how long an offer stays on sale. Its buttons are numbered from 1; each longer one is unlocked once.
class ToggleGroupManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(QList<int> hours READ AllHours CONSTANT)
    Q_PROPERTY(QList<bool> locked READ AllLocks NOTIFY changed)
    Q_PROPERTY(int selected MEMBER selected NOTIFY changed)

public:
    ToggleGroupManager();

    Callback<int> OnToggleSelected;

    int SelectedHours() const { return Durations[selected - 1].Hours; }

    Q_INVOKABLE void OnToggleChanged(int number);
    Q_INVOKABLE void OnLockClick(int number);

signals:
    void changed();

private:
    struct Duration {
        int Hours;
        int Rubies;
    };
    static constexpr std::array<Duration, 5> Durations{{{8, 0}, {12, 5}, {24, 50}, {72, 250}, {168, 500}}};

    static QList<int> AllHours();
    static QList<bool> AllLocks();

    int selected = 1;
};

} // namespace corvana
