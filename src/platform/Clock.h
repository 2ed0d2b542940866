#pragma once

#include "base/DateTime.h"
#include "base/Task.h"

#include <functional>
#include <memory>

namespace corvana {

/// A handle on something scheduled on the clock. Dropping the handle does not cancel it; its owner's death does.
class ClockTimer {
public:
    struct Entry;

    ClockTimer() = default;
    explicit ClockTimer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

    void Cancel();
    bool IsActive() const;

private:
    std::weak_ptr<Entry> entry_;
};

/// The one source of time: the date, the frame tick, timers and delays. All spans are seconds.
///
/// Game time is the sum of the frames, and stands still while the game is paused.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    static double Time();
    /// Seconds since the clock started, those spent paused included.
    static double RealTime();

    static ClockTimer EveryFrame(const QObject* owner, std::function<void(float frameTime)> action);
    static ClockTimer After(const QObject* owner, double seconds, std::function<void()> action);
    /// First runs after one period, and at most once a frame.
    static ClockTimer Every(const QObject* owner, double seconds, std::function<void()> action);
    /// Like After, but also runs while the game is paused.
    static ClockTimer AfterRealTime(const QObject* owner, double seconds, std::function<void()> action);

    static Task<> Delay(double seconds);
    static Task<> RealDelay(double seconds);
    /// Asks once a frame. Await it at once: the condition is dropped as soon as no coroutine waits for it.
    static Task<> Until(std::function<bool()> condition);

    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Follows the system's time, with a frame at each step of the scene's animations.
    static void Start();
    /// Drops everything scheduled, and stands at `utc` until told to Advance.
    static void StartManual(DateTime utc);
    /// Drops everything scheduled.
    static void Stop();

    /// One frame of a manual clock.
    static void Advance(double seconds);
    /// Moves a manual clock's date without any game time passing, as a changed device clock does.
    static void SetUtc(DateTime utc);
};

} // namespace corvana
