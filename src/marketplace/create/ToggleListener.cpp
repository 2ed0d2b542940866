/*
 * Holds the state of one button and ignores presses that could change nothing. A press does not
 * turn the button on by itself: onClick tells the manager, which calls Set on all of them.
 */
#include "marketplace/create/ToggleListener.h"

namespace corvana {

void ToggleListener::Set(bool value)
{
    if (isLocked)
        return;
    isOn = value;
    emit changed();
}

void ToggleListener::SetUnlock(bool locked)
{
    isLocked = locked;
    emit changed();
}

void ToggleListener::OnClick()
{
    if (!isLocked && !isOn)
        onClick();
}

} // namespace corvana
