#pragma once

#include "inventory/items/ItemClass.h"

#include <QColor>

namespace corvana {

/// The colours that show an item's rarity: its tile's background and, with the prefix F, its frame.
struct ColorClass {
    static constexpr QColor Common{213, 211, 184};
    static constexpr QColor Rare{255, 183, 3};
    static constexpr QColor Epic{156, 51, 215};
    static constexpr QColor Legendary{51, 215, 104};
    static constexpr QColor Supreme{215, 51, 57};
    static constexpr QColor FCommon{130, 130, 130};
    static constexpr QColor FRare{128, 113, 30};
    static constexpr QColor FEpic{93, 30, 128};
    static constexpr QColor FLegendary{30, 128, 62};
    static constexpr QColor FSupreme{128, 30, 34};

    // Both are white for a class without colours.
    static QColor GetClassColor(ItemClass itemClass);
    static QColor GetClassFColor(ItemClass itemClass);
};

} // namespace corvana
