#pragma once

#include "kit/ItemLook.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The button that leads to merging, under a padlock until the player's level is high enough.
class ShowMergeItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the backpack panel")
    Q_PROPERTY(bool unlocked READ IsUnlocked CONSTANT)
    Q_PROPERTY(QString unlockLevel READ UnlockLevel CONSTANT)
    Q_PROPERTY(corvana::ItemLook exampleSource READ ExampleSource CONSTANT)
    Q_PROPERTY(corvana::ItemLook exampleResult READ ExampleResult CONSTANT)

public:
    Q_INVOKABLE void Open();

private:
    static bool IsUnlocked();
    /// As the player sees it.
    static QString UnlockLevel();
    static ItemLook ExampleSource();
    static ItemLook ExampleResult();
};

} // namespace corvana
