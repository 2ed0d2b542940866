/*
 * Turns a value and its maximum into a fill from 0 to 1 and hands it to MoveTo, which a derived
 * bar may override. SetFill is where the fill is stored and announced.
 */
#include "kit/widgets/ProgressBar.h"

namespace corvana {

void ProgressBar::SetProgress(const Decimal& currentValue, const Decimal& maxValue)
{
    const double ratio = maxValue == 0 ? 0 : currentValue.ToDouble() / maxValue.ToDouble();
    MoveTo(static_cast<float>(std::clamp(ratio, 0.0, 1.0)));
}

void ProgressBar::SetProgress(const BigInt& currentValue, const BigInt& maxValue)
{
    // Lifetime money outgrows both decimals and doubles, so the division comes first.
    constexpr int Steps = 1'000'000'000;
    // 1 of 4 gives 250,000,000 steps and so a fill of 0.25. Without the factor, whole numbers
    // would lose the fraction.
    const BigInt steps = maxValue == 0 ? BigInt(0) : currentValue * Steps / maxValue;
    MoveTo(static_cast<float>(std::clamp(steps, BigInt(0), BigInt(Steps)).ToDouble() / Steps));
}

void ProgressBar::SetFill(float fill)
{
    fill_ = fill;
    emit changed();
}

} // namespace corvana
