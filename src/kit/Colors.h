#pragma once

#include <QColor>

namespace corvana {

/// Colours that the rules pick: the tiers of stars, and prices that the player can or cannot pay.
struct Colors {
    static constexpr QColor Grey{105, 105, 105};
    static constexpr QColor Yellow{255, 220, 71};
    static constexpr QColor Orange{255, 122, 0};
    static constexpr QColor Red{255, 43, 0};
    static constexpr QColor Purple{163, 59, 226};
    static constexpr QColor Green{59, 226, 87};
};

/// The cards of a hero priced in rubies and of the premium hero.
struct ColorsExtra {
    static constexpr QColor LightPink{255, 180, 246};
    static constexpr QColor LightGreen{165, 255, 170};
};

} // namespace corvana
