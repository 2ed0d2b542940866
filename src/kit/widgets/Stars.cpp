/*
 * Stores the number of lit stars and works out the colour of each star in a row.
 */
#include "kit/widgets/Stars.h"

#include "kit/Colors.h"

namespace corvana {

void Stars::SetStar(int count)
{
    count_ = count;
    emit changed();
}

QColor Stars::ColorAt(int index, int count, int maxStar)
{
    static constexpr std::array tiers{Colors::Yellow, Colors::Orange, Colors::Red, Colors::Purple};
    // This also catches a maxStar of 0, by which the code below would divide.
    if (count <= 0 || count > maxStar * std::ssize(tiers))
        return Colors::Grey;
    // With maxStar 4 and count 6, (6 - 1) % 4 = 1 lights the stars 0 and 1, and (6 - 1) / 4 = 1
    // makes them orange.
    return index <= (count - 1) % maxStar ? tiers[(count - 1) / maxStar] : Colors::Grey;
}

} // namespace corvana
