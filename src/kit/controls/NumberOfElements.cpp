/*
 * Holds a number within its limits and reports each choice to QML and the owner.
 */
#include "kit/controls/NumberOfElements.h"

#include "kit/Kit.h"

namespace corvana {

void NumberOfElements::Init(int min, int max)
{
    countMin = min;
    countMax = max;
    Count = min;
    UpdateCounters();
}

void NumberOfElements::UpdateCounters()
{
    if (isUpdating)
        return;
    isUpdating = true;
    emit changed();
    OnUpdateCounters();
    isUpdating = false;
}

void NumberOfElements::HandleTextInputChange(const QString& text)
{
    bool isNumber = false;
    const int typed = text.toInt(&isNumber);
    Choose(isNumber ? typed : countMin);
}

void NumberOfElements::Choose(double wanted)
{
    // A control that answers changed by setting its own value would otherwise choose again.
    if (isUpdating)
        return;
    // With limits 1 and 5, 7 becomes 5 and 0 becomes 1.
    Count = wanted < countMin ? countMin : static_cast<int>(std::min<double>(wanted, countMax));
    Kit::PlaySound("Click");
    UpdateCounters();
}

} // namespace corvana
