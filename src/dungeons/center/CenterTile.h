#pragma once

#include "core/state/GameData.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// One of the adventurer centre's six buttons: its lock and its badge.
class CenterTile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by OpenAdventurerCenter")
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(int shownLevel READ ShownLevel CONSTANT)
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)

public:
    CenterTile(int unlockLevel, QObject* parent) : QObject(parent), unlockLevel_(unlockLevel) {}

    bool IsUnlocked() const { return GameData.Level >= unlockLevel_; }

    void SetCount(int count)
    {
        count_ = count;
        emit changed();
    }

    /// Nothing waits behind a lock.
    void SetWaiting(int count) { SetCount(IsUnlocked() ? count : 0); }

signals:
    void changed();

private:
    /// The screen counts levels from 1.
    int ShownLevel() const { return unlockLevel_ + 1; }

    int unlockLevel_;
    int count_ = 0;
};

} // namespace corvana
