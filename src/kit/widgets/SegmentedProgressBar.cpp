#include "kit/widgets/SegmentedProgressBar.h"

namespace corvana {

void SegmentedProgressBar::SetProgress(int current, int max)
{
    max_ = std::max(1, max);
    current_ = std::clamp(current, 0, max_);
    emit changed();
}

} // namespace corvana
