/*
 * Times a press with a clock timer, which a release cancels before raising onClick.
 */
#include "kit/controls/HoldButton.h"

namespace corvana {

void HoldButton::PointerDown()
{
    pendingHold_ = Clock::After(this, holdDuration, [this] {
        emit held();
        onHold();
    });
}

void HoldButton::PointerUp()
{
    Cancel();
    onClick();
}

} // namespace corvana
