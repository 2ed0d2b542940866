/*
 * Keeps the times of each user's attempts in memory. IsAllowed drops the expired ones and compares
 * the rest with the limit, but it records nothing, so a caller must report an attempt through
 * RecordAttempt.
 */
#include "persistence/requests/RequestRateLimiter.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <map>
#include <vector>

namespace corvana {

namespace {

struct AttemptRecords : std::map<QString, std::vector<double>> {};

/// Oldest first.
std::vector<double>& AttemptsOf(const QString& userId)
{
    return Platform::State<AttemptRecords>()[userId];
}

void CleanupOldRecords(std::vector<double>& attempts)
{
    std::erase_if(attempts, [](double time) { return Clock::RealTime() - time > RequestRateLimiter::CooldownTime; });
}

} // namespace

bool RequestRateLimiter::IsAllowed(const QString& userId)
{
    std::vector<double>& attempts = AttemptsOf(userId);
    CleanupOldRecords(attempts);
    return attempts.size() < MaxAttempts;
}

void RequestRateLimiter::RecordAttempt(const QString& userId)
{
    AttemptsOf(userId).push_back(Clock::RealTime());
}

float RequestRateLimiter::GetCooldownRemaining(const QString& userId)
{
    const std::vector<double>& attempts = AttemptsOf(userId);
    // The oldest attempt is the first to expire. With attempts at 0, 10, 20, 30 and 40 s, asking
    // at 45 s gives 0 + 60 - 45 = 15.
    return attempts.size() < MaxAttempts ? 0 : static_cast<float>(attempts.front() + CooldownTime - Clock::RealTime());
}

} // namespace corvana
