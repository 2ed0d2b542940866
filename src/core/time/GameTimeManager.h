#pragma once

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Service.h"

#include <QObject>

namespace corvana {

/// Turns the game's day and week, and counts online time for the daily check list.
class GameTimeManager : public QObject, public Service<GameTimeManager> {
    Q_OBJECT

public:
    GameTimeManager();

    /// Whole seconds until the next resets, fresh every frame once the game has started.
    static inline qint64 GetSecondToResetDay = 0;
    static inline qint64 GetSecondToResetWeek = 0;

    /// The start of the current online stretch; unset before the game has started.
    DateTime onlineTime;
    Callback<> onRestardDay;
    Callback<> onRestardWeek;

private:
    void Update(float deltaTime);

    float time = 0;
};

} // namespace corvana
