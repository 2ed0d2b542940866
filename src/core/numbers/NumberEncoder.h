#pragma once

#include "base/BigInt.h"
#include "base/Decimal.h"

#include <QString>

#include <concepts>
#include <vector>

namespace corvana {

/// Turns amounts into the texts shown all over the game: "9,998", "12.35K", "1.23ab", "1e249".
class NumberEncoder {
public:
    /// The short form: at most two places and a suffix for each factor of 1000.
    static QString FormatNumber(const BigInt& value);
    static QString FormatNumber(Decimal value);
    static QString FormatNumber(std::integral auto value) { return FormatNumber(Decimal(value)); }

    /// The whole amount with group separators.
    static QString Format(const BigInt& value);
    static QString Format(Decimal value);
    static QString Format(std::integral auto value) { return Format(Decimal(value)); }

    /// Like FormatNumber, but whole below a billion and in trillions from there.
    static QString FormatNumberBilon(const BigInt& value);
    /// A hundred sample amounts, each a thousand times the one before.
    static std::vector<BigInt> Generate();
};

} // namespace corvana
