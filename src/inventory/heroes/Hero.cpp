#include "inventory/heroes/Hero.h"

#include "core/numbers/MathEx.h"

namespace corvana {

BigInt Hero::UpdatePrice()
{
    constexpr int procent = 50; // The growth from one level to the next.
    // The discount comes off first and every step truncates, so the order changes the price.
    Price = MathEx::PriceForBaseLevel(MathEx::CalculatePriceAfterDiscount(BasePrice), 0, Count, procent);
    return Price;
}

} // namespace corvana
