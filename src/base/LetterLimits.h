#pragma once

/// How long a private letter may be, in UTF-16 units. Game and server share the limits.
namespace corvana::LetterLimits {

inline constexpr int MaxTitleLength = 60;
inline constexpr int MaxMessageLength = 512;

} // namespace corvana::LetterLimits
