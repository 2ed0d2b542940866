/*
 * Stores whether the overlay shows and emits the change.
 */
#include "kit/widgets/LoadingWheel.h"

namespace corvana {

void LoadingWheel::Show(bool value)
{
    shown_ = value;
    emit changed();
}

} // namespace corvana
