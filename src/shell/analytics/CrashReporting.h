#pragma once

#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Switches crash reports on at start-up, when the device can make them.
class CrashReporting : public QObject {
public:
    Task<> Start();
};

} // namespace corvana
