/*
 * Keeps a typed or stepped number whole and within its limits. Steps, typed text and new limits
 * all go through SetCount, which clamps, truncates and then notifies both QML and the owner.
 */
#include "marketplace/create/NumberOfElements2.h"

#include "base/NumberFormat.h"
#include "core/numbers/NumberEncoder.h"

namespace corvana {

void NumberOfElements2::SetMinMax(const Decimal& min, const Decimal& max)
{
    countMin = min;
    countMax = max;
    // Brings the present count into the new limits, and notifies even if it stays the same.
    SetCount(Count);
}

void NumberOfElements2::SetActive(bool active)
{
    active_ = active;
    emit changed();
}

void NumberOfElements2::UpdateCounters()
{
    emit changed();
    onUpdateCounters();
}

Decimal NumberOfElements2::Get1Percent() const
{
    // A maximum of 999 gives steps of 9; below 200 the step is 1.
    return std::max(countMax.ToLong() / 100, 1LL);
}

void NumberOfElements2::HandleTextInputChange(const QString& text)
{
    // Text that is no number sets the old count again, and the signal this emits tells the field
    // to show it.
    SetCount(Decimal::Parse(text, Culture::Current()).value_or(Count));
}

QString NumberOfElements2::ValueKilo() const
{
    return Count > 9999 ? "(" + NumberEncoder::FormatNumber(Count) + ")" : QString();
}

void NumberOfElements2::SetCount(const Decimal& count)
{
    // A fraction would leave the seller's backpack and never arrive anywhere.
    Count = std::min(std::max(count, countMin), countMax).Truncate();
    UpdateCounters();
}

} // namespace corvana
