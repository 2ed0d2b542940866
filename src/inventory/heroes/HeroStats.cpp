/*
 * Turns raw stats into display text; critical is kept as a fraction, so 0.05 is multiplied to 5
 * before the two decimals and the percent sign.
 */
#include "inventory/heroes/HeroStats.h"

#include "base/NumberFormat.h"
#include "core/numbers/NumberEncoder.h"

namespace corvana {

HeroStats HeroStats::Of(const Decimal& damage, const Decimal& dps, float critical, const Decimal& defence)
{
    return {
        .Damage = NumberEncoder::FormatNumber(damage),
        .DPS = NumberEncoder::FormatNumber(dps),
        .Critical = NumberFormat::Fixed(critical * 100, 2) + "%",
        .Defense = NumberEncoder::FormatNumber(defence),
    };
}

} // namespace corvana
