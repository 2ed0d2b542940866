#pragma once

#include "base/Task.h"

#include <QString>

#include <functional>

namespace corvana {

/// Invites another player to be a friend, and tells the player when that came to nothing.
class AddFriend {
public:
    /// Runs to its end whatever becomes of the caller. `fallback` runs only when the server took the invitation.
    static Task<> SendDataAsync(QString friendID, std::function<void()> fallback);
    static bool IsValidID(const QString& id);

    static void ShowInfo(const QString& messageKey);
    static void ShowError(const QString& messageKey);
};

} // namespace corvana
