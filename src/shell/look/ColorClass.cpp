/*
 * Looks up an item class's colour by its numeric value in a list of five.
 */
#include "shell/look/ColorClass.h"

#include <array>

namespace corvana {

namespace {

QColor ColorOfClass(ItemClass itemClass, const std::array<QColor, 5>& colors)
{
    // A negative value becomes huge as size_t, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(itemClass);
    return index < colors.size() ? colors[index] : QColor(Qt::white);
}

} // namespace

QColor ColorClass::GetClassColor(ItemClass itemClass)
{
    // The position is the index: value 2 gets Legendary, 3 gets Epic.
    return ColorOfClass(itemClass, {Common, Rare, Legendary, Epic, Supreme});
}

QColor ColorClass::GetClassFColor(ItemClass itemClass)
{
    return ColorOfClass(itemClass, {FCommon, FRare, FLegendary, FEpic, FSupreme});
}

} // namespace corvana
