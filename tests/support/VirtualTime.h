#pragma once

#include "base/DateTime.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace corvana {

/// Puts the game's clock and the scene's animations on one time, which only moves when told to.
class VirtualTime : private QAnimationDriver {
public:
    explicit VirtualTime(DateTime utc);
    ~VirtualTime() override;

    void Step(double seconds);

private:
    qint64 elapsed() const override { return qRound64(seconds_ * 1000); }

    double seconds_ = 0;
    /// Qt stops a driver that has nothing to drive, and its time with it.
    QVariantAnimation endless_;
};

} // namespace corvana
