/*
 * Keeps the maximum at 1 or more and the filled count within it: 7 of 5 becomes 5 of 5.
 */
#include "kit/widgets/SegmentedProgressBar.h"

namespace corvana {

void SegmentedProgressBar::SetProgress(int current, int max)
{
    _max = std::max(1, max);
    current_ = std::clamp(current, 0, _max);
    emit changed();
}

} // namespace corvana
