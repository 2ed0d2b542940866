/*
 * Ranks two entries by a chain of comparisons in which the first difference decides.
 */
#include "inventory/backpack/CardSorter.h"

namespace corvana {

namespace {

int Ascending(const auto& first, const auto& second)
{
    return (second < first) - (first < second);
}

} // namespace

int CardSorter::Compare(const BackpackPtr& x, const BackpackPtr& y)
{
    if (!x || !y)
        return 0;
    if (x->Stars < 0 || y->Stars < 0)
        return Ascending(x->ID, y->ID);
    const bool built = x->Stars > 0;
    if (built != (y->Stars > 0))
        return built ? -1 : 1;
    if (x->consumableType != y->consumableType)
        return Ascending(x->consumableType, y->consumableType);
    if (x->ItemClass != y->ItemClass)
        return Ascending(y->ItemClass, x->ItemClass);
    // Swapped arguments turn the order round: 5 stars against 3 gives Ascending(3, 5) = -1, so the
    // item with 5 comes first.
    return built ? Ascending(y->Stars, x->Stars) : Ascending(y->Fragments, x->Fragments);
}

} // namespace corvana
