#include "inventory/heroes/Hero.h"

#include "core/MathEx.h"

namespace corvana {

BigInt Hero::UpdatePrice()
{
    constexpr int growthPercent = 50;
    // The discount comes off first and every step truncates, so the order changes the price.
    Price = MathEx::PriceForBaseLevel(MathEx::CalculatePriceAfterDiscount(BasePrice), growthPercent, 0, Count);
    return Price;
}

} // namespace corvana
