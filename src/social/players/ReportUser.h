#pragma once

#include "base/Task.h"

#include <QString>

namespace corvana {

enum class ReportType { None, Avatar };

/// Reports another player to the game server.
class ReportUser {
public:
    /// Runs to its end whatever becomes of the caller. A success is silent; a failure opens an error box.
    static Task<> SendAsync(QString userID, ReportType type);
};

} // namespace corvana
