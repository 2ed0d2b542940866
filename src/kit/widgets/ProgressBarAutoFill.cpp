/*
 * Replaces the jump to a new fill with a tween, ending any earlier one first so that two do not
 * compete for the fill.
 */
#include "kit/widgets/ProgressBarAutoFill.h"

namespace corvana {

void ProgressBarAutoFill::MoveTo(float target)
{
    glide_.Kill();
    // A target of 0.5 takes half of fullFillDuration, however close the fill already is.
    glide_ = Tween::Start(
        this, Fill(), target, target * fullFillDuration, QEasingCurve::OutQuad,
        [this](double fill) { SetFill(static_cast<float>(fill)); }, [this] { OnEndFill(); });
}

} // namespace corvana
