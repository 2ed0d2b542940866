#pragma once

/// The limits of a name that a player chooses, in UTF-16 units, blanks included. Game and server share them.
namespace corvana::PlayerName {

inline constexpr int MinLength = 3;
inline constexpr int MaxLength = 20;

} // namespace corvana::PlayerName
