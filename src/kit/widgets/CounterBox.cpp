/*
 * Stores the count and raises a negative one to 0, so Decrese at 0 changes nothing.
 */
#include "kit/widgets/CounterBox.h"

namespace corvana {

void CounterBox::SetValue(int value)
{
    count_ = std::max(0, value);
    emit changed();
}

} // namespace corvana
