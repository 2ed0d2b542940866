/*
 * Steps and typed numbers are clamped to the allowed range, then Refresh tells both QML and the
 * owner.
 */
#include "economy/shortage/SelectResource.h"

#include "economy/shortage/Resource.h"
#include "shell/sound/SoundManager.h"

#include <algorithm>

namespace corvana {

// countMax is declared before stack_ and therefore reads the parameter before it is moved away.
// Keep that order.
SelectResource::SelectResource(BackpackPtr stack, int count)
    : Count(count), countMax(std::max(stack->Fragments.ToInt(), 0)), stack_(std::move(stack))
{
}

void SelectResource::SetMinMax(int min, int max)
{
    countMin = min;
    // std::clamp requires a lower bound no greater than the upper one.
    countMax = std::max(min, max);
    Refresh();
}

void SelectResource::SetActive(bool active)
{
    active_ = active;
    emit changed();
}

void SelectResource::HandleInput(const QString& text)
{
    bool isNumber = false;
    const int typed = text.toInt(&isNumber);
    if (isNumber)
        Count = std::clamp(typed, countMin, countMax);
    // Text that is no whole number keeps the old Count, and the signal still goes out.
    SoundManager::Play(isNumber ? SoundManager::Click : SoundManager::UIError);
    Refresh();
}

ItemLook SelectResource::Look() const
{
    return Resource::LookOf(*stack_);
}

void SelectResource::Step(int by)
{
    const int wanted = Count + by;
    Count = std::clamp(wanted, countMin, countMax);
    // A step stopped by a limit makes no click: at 3 of 3, a plus wants 4 and stays at 3.
    if (Count == wanted)
        SoundManager::Play(SoundManager::Click);
    Refresh();
}

void SelectResource::Refresh()
{
    emit changed();
    onChange();
}

} // namespace corvana
