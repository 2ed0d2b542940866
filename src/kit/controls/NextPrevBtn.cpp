/*
 * Keeps an arrow's two flags and emits changed after each call.
 */
#include "kit/controls/NextPrevBtn.h"

namespace corvana {

void NextPrevBtn::Set(bool value)
{
    active_ = value;
    shown_ = shown_ || value;
    emit changed();
}

void NextPrevBtn::Hide()
{
    shown_ = false;
    emit changed();
}

} // namespace corvana
