#pragma once

#include "base/Callback.h"
#include "base/Service.h"

#include <QObject>

namespace corvana {

/// Brings a free chest every few hours, and lets two of them wait.
class LogicFreeChest : public QObject, public Service<LogicFreeChest> {
public:
    static constexpr int MaxWaiting = 2;

    LogicFreeChest();

    Callback<> onNewChest;

    /// Seconds until the first chest; negative once it is due.
    static qint64 timeSinceLastCrate();
    /// No chest waits, and the day's extra one has not been opened yet.
    static bool IsAdChestOffered();
    /// Moves the schedule on after a chest has been opened.
    static void RestartSchedule();

private:
    void Update();
};

} // namespace corvana
