#pragma once

#include <QString>

#include <string_view>

namespace corvana {

/// Makes the ids of accounts and marketplace offers, which nobody must be able to guess.
class IdGenerator {
public:
    static constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int AccessIdLength = 16;

    static QString GenerateId();
};

} // namespace corvana
