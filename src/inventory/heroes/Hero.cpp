#include "inventory/heroes/Hero.h"

#include "core/numbers/MathEx.h"

namespace corvana {

BigInt Hero::UpdatePrice()
{
    constexpr int growthPercent = 50;
    // The discount comes off first and every step truncates, so the order changes the price.
    Price = MathEx::PriceForBaseLevel(MathEx::CalculatePriceAfterDiscount(BasePrice), 0, Count, growthPercent);
    return Price;
}

} // namespace corvana
