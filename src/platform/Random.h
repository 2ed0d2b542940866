#pragma once

#include <cstdint>

/// The game's one pseudo-random source. It is seeded at start; tests seed it again to repeat a run.
namespace corvana::Random {

void Seed(std::uint64_t seed);
/// From `low` up to but excluding `high`; `low` when that range is empty.
int Int(int low, int high);
/// From 0 up to but excluding 1.
double Fraction();
double Between(double low, double high);

} // namespace corvana::Random
