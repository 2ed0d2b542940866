#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Announces one feature: a lock shakes and falls, the feature's icon and title pop up, a tap goes on.
class NewUnlock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by NewUnlockManager")
    Q_PROPERTY(QString title MEMBER unlockedText NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER unlockedIcon NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER closing_ NOTIFY changed)

public:
    /// The names of these values are the keys of `GameData.newUnlocked`, and so part of the save.
    enum class UnlockElementEnum {
        Shop,
        Chat,
        Marketplace,
        Incubator,
        Expedition,
        Heros,
        Updates,
        Friends,
        Backpack,
        Calendar,
        Wheel,
        Fly,
        Events,
        CheckList,
        LuckyTrain,
        MergeItems,
        Dungeon,
    };
    Q_ENUM(UnlockElementEnum)

    using QObject::QObject;

    Callback<> onClose;
    UnlockElementEnum unlockElementEnum = UnlockElementEnum::Shop;
    QString unlockedText;
    QString unlockedIcon;

    void Init(UnlockElementEnum kind);
    /// Starts the shaking of the lock.
    Q_INVOKABLE void StartAmination() { emit shaking(); }
    Q_INVOKABLE void Close();

signals:
    void changed();
    void shaking();
    void closed();

private:
    bool closing_ = false;
};

} // namespace corvana
