#pragma once

/// What a player's public profile may hold besides the name. Game and server share them.
namespace corvana::ProfileLimits {

inline constexpr int GenderCount = 2;

/// The flag of a player who confirmed the flag list with none chosen.
inline constexpr int NoFlag = -1;
/// A few flags of groups of countries come first; then each country of the flag table, in its order, from 10 on.
inline constexpr int FirstCountryFlagID = 10;

/// The built-in lord icons are 0 to LordCount - 1; the player's own photo has an ID of its own.
inline constexpr int LordCount = 12;
inline constexpr int PhotoID = 1000;

/// Whether the flag is no flag or within the IDs of a flag table that lists that many countries. One in the gap
/// before the countries shows as a flag that is missing.
constexpr bool IsListedFlag(int id, int countryCount)
{
    return id >= NoFlag && id < FirstCountryFlagID + countryCount;
}

constexpr bool IsListedLordIcon(int id)
{
    return (id >= 0 && id < LordCount) || id == PhotoID;
}

} // namespace corvana::ProfileLimits
