#include "kit/controls/NumberOfElements.h"

#include "kit/Kit.h"

namespace corvana {

void NumberOfElements::Init(int min, int max)
{
    countMin_ = min;
    countMax_ = max;
    Count = min;
    UpdateCounters();
}

void NumberOfElements::UpdateCounters()
{
    if (isUpdating_)
        return;
    isUpdating_ = true;
    emit changed();
    OnUpdateCounters();
    isUpdating_ = false;
}

void NumberOfElements::HandleTextInputChange(const QString& text)
{
    bool isNumber = false;
    const int typed = text.toInt(&isNumber);
    Choose(isNumber ? typed : countMin_);
}

void NumberOfElements::Choose(double wanted)
{
    if (isUpdating_)
        return;
    Count = wanted < countMin_ ? countMin_ : static_cast<int>(std::min<double>(wanted, countMax_));
    Kit::PlaySound("Click");
    UpdateCounters();
}

} // namespace corvana
