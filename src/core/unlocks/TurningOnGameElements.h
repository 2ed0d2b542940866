/*
 * Exposes one flag for each button of the main screen to QML. The flags are a snapshot of the
 * level at the last Check, and they share a single change signal.
 */
#pragma once

#include "base/Service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Shows the buttons of the main screen as the player's level reaches their features, and has these announced.
class TurningOnGameElements : public QObject, public Service<TurningOnGameElements> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool calendar MEMBER Calendar NOTIFY changed)
    Q_PROPERTY(bool dailyTask MEMBER DailyTask NOTIFY changed)
    Q_PROPERTY(bool chat MEMBER Chat NOTIFY changed)
    Q_PROPERTY(bool heroes MEMBER Heroes NOTIFY changed)
    Q_PROPERTY(bool backpack MEMBER Backpack NOTIFY changed)
    Q_PROPERTY(bool spinOfWheel MEMBER SpinOfWheel NOTIFY changed)
    Q_PROPERTY(bool buyGift MEMBER BuyGift NOTIFY changed)
    Q_PROPERTY(bool adventure MEMBER Adventure NOTIFY changed)
    Q_PROPERTY(bool upgrade MEMBER Upgrade NOTIFY changed)

public:
    // A reference to Instance itself, so it follows when Instance is set later.
    static inline auto& Self = Instance;

    TurningOnGameElements();

    // These stay false until the first Check, and fall back to false if a loaded save has a lower
    // level.
    bool Calendar = false;
    bool DailyTask = false;
    bool Chat = false;
    bool Heroes = false;
    bool Backpack = false;
    bool SpinOfWheel = false;
    bool BuyGift = false;
    bool Adventure = false;
    bool Upgrade = false;

    // Nothing here watches the level, so call this again after it changes.
    void Check();

signals:
    void changed();
};

} // namespace corvana
