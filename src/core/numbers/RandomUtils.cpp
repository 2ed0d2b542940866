/*
 * Passes both kinds of random draw straight on to the platform's Random, unchanged.
 */
#include "core/numbers/RandomUtils.h"

#include "platform/Random.h"

namespace corvana {

int RandomUtils::GetRandomNumber(int minValue, int maxValue)
{
    return Random::Int(minValue, maxValue);
}

double RandomUtils::GetRandomNumber()
{
    return Random::Fraction();
}

} // namespace corvana
