/*
 * Stores the slider's value and reports it only when it differs.
 */
#include "kit/controls/SliderController.h"

namespace corvana {

void SliderController::SetValue(float value)
{
    if (value == value_)
        return;
    value_ = value;
    emit changed();
    onValueChanged(value);
}

} // namespace corvana
