/*
 * Keeps game time and real time and runs scheduled actions as they fall due. Steps come from a
 * FrameDriver after Start, or from Advance on a manual clock. Timers, delays and awaited
 * conditions all become entries of one Schedule, to which a ClockTimer holds only a weak
 * reference. An entry without an owner is dead: cancelling, finishing a single run and the owner's
 * destruction all end it in this way, and the next step removes it.
 */
#include "platform/Clock.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace corvana {

struct ClockTimer::Entry {
    QPointer<const QObject> owner;
    std::function<void(float)> action;
    // Measured in real time or game time, depending on `realTime`.
    double due = 0;
    /// Set for an entry that repeats.
    std::optional<double> period;
    bool realTime = false;

    bool IsAlive() const { return !owner.isNull(); }
};

namespace {

/// A stall (a dragged window, a suspended machine) must not arrive as one enormous frame.
constexpr double LongestFrame = 1.0 / 3;
/// Sums of frames fall a hair short of round numbers.
constexpr double Tolerance = 1e-9;
// While paused, a timer replaces the frames at this interval, so that real-time entries still run.
constexpr int PausedStepMs = 250;

// Being a QObject, it can own the entries behind Delay, RealDelay and Until.
struct Schedule : QObject {
    std::vector<std::shared_ptr<ClockTimer::Entry>> entries;
    std::optional<DateTime> manualUtc;
    double gameTime = 0;
    double realTime = 0;
    bool paused = false;

    ClockTimer Add(ClockTimer::Entry entry)
    {
        // An entry added without an owner would count as dead and never run.
        Q_ASSERT(entry.owner);
        return ClockTimer(entries.emplace_back(std::make_shared<ClockTimer::Entry>(std::move(entry))));
    }

    void Step(double gameSeconds, double realSeconds)
    {
        realTime += realSeconds;
        if (!paused)
            gameTime += gameSeconds;
        // Actions schedule and cancel; what they add waits for the next frame.
        for (const auto current = entries; const auto& entry : current)
            RunIfDue(*entry, static_cast<float>(gameSeconds));
        // Dropping an action can cancel a coroutine, whose end may schedule again.
        const auto dead = std::ranges::stable_partition(entries, &ClockTimer::Entry::IsAlive);
        // These copies keep the dropped actions alive until the function returns. Their
        // destruction then happens after the erase, when the list may grow again.
        const std::vector dropped(dead.begin(), dead.end());
        entries.erase(dead.begin(), dead.end());
    }

    void RunIfDue(ClockTimer::Entry& entry, float frameTime) const
    {
        const double now = entry.realTime ? realTime : gameTime;
        // The owner is checked here as well, since an action earlier in the same frame may have
        // cancelled this entry.
        if (!entry.IsAlive() || (paused && !entry.realTime) || now + Tolerance < entry.due)
            return;
        // Missed runs are not made up. With period 1 and due 3, a frame at 3.2 sets the next run
        // to 4, but a frame at 5.5 sets it to 5.5, so the entry runs once more in the next frame
        // and not twice in this one.
        if (entry.period)
            entry.due = std::max(entry.due + *entry.period, now);
        else
            entry.owner = nullptr;
        // Called after the entry has been updated, so a single-run timer is already inactive
        // inside its own action, and a repeating one can cancel itself there.
        entry.action(frameTime);
    }
};

std::unique_ptr<Schedule> current;

// Created on demand, so scheduling works before Start and begins with an empty list after Stop.
Schedule& schedule()
{
    if (!current)
        current = std::make_unique<Schedule>();
    return *current;
}

/// Runs as an endless animation, so that rules and decorations step in the same frame.
class FrameDriver : public QAbstractAnimation {
public:
    FrameDriver()
    {
        pausedTimer_.callOnTimeout([this] { Step(); });
        sinceLastStep_.start();
        start();
    }

    void SetPaused(bool paused)
    {
        if (paused) {
            stop();
            pausedTimer_.start(PausedStepMs);
        } else {
            pausedTimer_.stop();
            sinceLastStep_.start();
            start();
        }
    }

    // A duration of -1 is undefined for Qt, so the animation runs until it is stopped.
    int duration() const override { return -1; }

private:
    void updateCurrentTime(int time) override
    {
        // Starting the animation reports time 0 from inside start().
        if (time > 0)
            Step();
    }

    void Step()
    {
        const double seconds = static_cast<double>(sinceLastStep_.nsecsElapsed()) / 1e9;
        // Restarted before the actions run, so the time they take counts towards the next frame.
        sinceLastStep_.start();
        // Only game time is capped: a stall of 2 seconds adds a third of a second to it, but the
        // full 2 to real time.
        schedule().Step(std::min(seconds, LongestFrame), seconds);
    }

    QElapsedTimer sinceLastStep_;
    QTimer pausedTimer_;
};

std::unique_ptr<FrameDriver> driver;

} // namespace

void ClockTimer::Cancel()
{
    // Only marks the entry as dead. If it is already gone, nothing happens.
    if (const auto entry = entry_.lock())
        entry->owner = nullptr;
}

bool ClockTimer::IsActive() const
{
    const auto entry = entry_.lock();
    return entry && entry->IsAlive();
}

DateTime Clock::UtcNow()
{
    const auto& manual = schedule().manualUtc;
    return manual ? *manual : DateTime::FromQDateTime(QDateTime::currentDateTimeUtc());
}

DateTime Clock::LocalNow()
{
    return UtcNow().ToLocalTime();
}

double Clock::Time()
{
    return schedule().gameTime;
}

double Clock::RealTime()
{
    return schedule().realTime;
}

ClockTimer Clock::EveryFrame(const QObject* owner, std::function<void(float)> action)
{
    // With a period of 0, the entry is due again in the very next frame that is not paused.
    return schedule().Add({.owner = owner, .action = std::move(action), .period = 0});
}

ClockTimer Clock::After(const QObject* owner, double seconds, std::function<void()> action)
{
    // Counted from the last step's game time, not from the exact moment of the call.
    return schedule().Add({.owner = owner, .action = [action](float) { action(); }, .due = Time() + seconds});
}

ClockTimer Clock::Every(const QObject* owner, double seconds, std::function<void()> action)
{
    return schedule().Add(
        {.owner = owner, .action = [action](float) { action(); }, .due = Time() + seconds, .period = seconds});
}

ClockTimer Clock::AfterRealTime(const QObject* owner, double seconds, std::function<void()> action)
{
    return schedule().Add({.owner = owner,
                           .action = [action](float) { action(); },
                           .due = schedule().realTime + seconds,
                           .realTime = true});
}

Task<> Clock::Delay(double seconds)
{
    const TaskSource<> elapsed;
    After(&schedule(), seconds, [elapsed] { elapsed.Finish(); });
    return elapsed.Result();
}

Task<> Clock::RealDelay(double seconds)
{
    const TaskSource<> elapsed;
    AfterRealTime(&schedule(), seconds, [elapsed] { elapsed.Finish(); });
    return elapsed.Result();
}

Task<> Clock::Until(std::function<bool()> condition)
{
    const TaskSource<> met;
    // A condition that already holds finishes the task without waiting for a frame.
    if (condition()) {
        met.Finish();
        return met.Result();
    }
    // The action needs its own handle, which exists only once EveryFrame has returned, hence the
    // shared object. The handle refers weakly to the entry, so the two do not keep each other
    // alive.
    const auto timer = std::make_shared<ClockTimer>();
    *timer = EveryFrame(&schedule(), [met, timer, condition](float) {
        // IsAwaited is asked first, so the condition is not called once nobody waits for it.
        if (met.IsAwaited() && !condition())
            return;
        timer->Cancel();
        met.Finish();
    });
    return met.Result();
}

void Clock::SetPaused(bool paused)
{
    // The driver is told only of real changes; on a manual clock just the flag changes.
    if (std::exchange(schedule().paused, paused) != paused && driver)
        driver->SetPaused(paused);
}

bool Clock::IsPaused()
{
    return schedule().paused;
}

void Clock::Start()
{
    schedule().manualUtc.reset();
    driver = std::make_unique<FrameDriver>();
}

void Clock::StartManual(DateTime utc)
{
    // Must come first, because it drops the schedule in which SetUtc stores the date.
    Stop();
    SetUtc(utc);
}

void Clock::Stop()
{
    driver.reset();
    current.reset();
}

void Clock::Advance(double seconds)
{
    // The date moves before the step, so actions that run in it already see the new time.
    SetUtc(UtcNow().AddSeconds(seconds));
    schedule().Step(seconds, seconds);
}

void Clock::SetUtc(DateTime utc)
{
    schedule().manualUtc = utc;
}

} // namespace corvana
