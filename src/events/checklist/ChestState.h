#pragma once

namespace corvana {

/// The state of one of a check list's point chests.
enum class ChestState { Locked, Available, Collected };

inline constexpr int CheckListChestCount = 5;

} // namespace corvana
