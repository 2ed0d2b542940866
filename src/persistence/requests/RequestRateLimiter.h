#pragma once

#include <QString>

namespace corvana {

/// Allows each player five attempts within any minute of real time. Nothing of it is saved.
class RequestRateLimiter {
public:
    static constexpr int MaxAttempts = 5;
    static constexpr double CooldownTime = 60;

    static bool IsAllowed(const QString& userId);
    static void RecordAttempt(const QString& userId);
    /// Seconds until the next attempt is allowed; ask right after IsAllowed.
    static float GetCooldownRemaining(const QString& userId);
};

} // namespace corvana
