/*
 * Draws from one Mersenne Twister, so the same seed and the same order of calls repeat the same
 * numbers.
 */
#include "platform/Random.h"

#include <random>

namespace corvana::Random {

namespace {
std::mt19937_64 generator{std::random_device{}()};
}

void Seed(std::uint64_t seed)
{
    generator.seed(seed);
}

int Int(int low, int high)
{
    // The distribution includes both ends: Int(0, 6) gives 0 to 5.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(generator);
}

double Fraction()
{
    return std::uniform_real_distribution()(generator);
}

double Between(double low, double high)
{
    return low + (high - low) * Fraction();
}

} // namespace corvana::Random
