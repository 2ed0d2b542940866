#pragma once

#include "platform/Clock.h"

#include <QEasingCurve>

namespace corvana {

/// A number that moves in game time. Dropping the handle does not stop it; its owner's death does.
class Tween {
public:
    /// Applies `from` at once.
    static Tween Start(const QObject* owner, double from, double to, double seconds, QEasingCurve::Type ease,
                       std::function<void(double)> apply, std::function<void()> onComplete = {});

    bool IsRunning() const;
    /// Stops where it is, without the completion step.
    void Kill();
    /// Jumps to the end and runs the completion step, if it is still running.
    void Complete();

private:
    struct Motion;
    std::weak_ptr<Motion> motion_;
};

} // namespace corvana
