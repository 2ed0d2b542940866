#pragma once

#include <array>

namespace corvana {

/// The names of one family of monsters: one for each of its five levels, and its boss.
struct MonsterCategory {
    std::array<const char*, 5> NormalNames;
    const char* BossName;
};

/// One pass through all the families.
using PartConfig = std::array<MonsterCategory, 30>;

/// The names repeat after four passes.
extern const std::array<PartConfig, 4> partConfigs;

} // namespace corvana
