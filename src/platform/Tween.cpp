/*
 * Moves a number from one value to another on a frame timer and hands each step to a callback. The
 * timer's callback shares ownership of the motion, while the handle only watches it. Running out
 * of time and Complete() both end in Finish(); Kill() just cancels the timer.
 */
#include "platform/Tween.h"

#include <cmath>

namespace corvana {

struct Tween::Motion {
    double from;
    double to;
    double start;
    double seconds;
    QEasingCurve curve;
    std::function<void(double)> apply;
    std::function<void()> onComplete;
    ClockTimer frames;

    void Step()
    {
        const double elapsed = Clock::Time() - start;
        // The tolerance lets a frame that falls short by a rounding error finish now. A duration
        // of zero also ends here, before the division below.
        if (elapsed + 1e-9 >= seconds)
            Finish();
        else
            apply(std::lerp(from, to, curve.valueForProgress(elapsed / seconds)));
    }

    void Finish()
    {
        // Cancelled first, so that a callback that calls Complete() does not enter here again.
        frames.Cancel();
        // Bypasses the curve, so the last value is exactly the target.
        apply(to);
        if (onComplete)
            onComplete();
    }
};

Tween Tween::Start(const QObject* owner, double from, double to, double seconds, QEasingCurve::Type ease,
                   std::function<void(double)> apply, std::function<void()> onComplete)
{
    const auto motion = std::make_shared<Motion>(
        Motion{from, to, Clock::Time(), seconds, QEasingCurve(ease), std::move(apply), std::move(onComplete)});
    motion->frames = Clock::EveryFrame(owner, [motion](float) { motion->Step(); });
    motion->apply(from);

    Tween tween;
    tween.motion_ = motion;
    return tween;
}

bool Tween::IsRunning() const
{
    const auto motion = motion_.lock();
    return motion && motion->frames.IsActive();
}

void Tween::Kill()
{
    if (const auto motion = motion_.lock())
        motion->frames.Cancel();
}

void Tween::Complete()
{
    if (IsRunning())
        motion_.lock()->Finish();
}

} // namespace corvana
