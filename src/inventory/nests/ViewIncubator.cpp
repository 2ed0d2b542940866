#include "inventory/nests/ViewIncubator.h"

#include "inventory/nests/EggNest.h"
#include "inventory/nests/Hatching.h"

namespace corvana {

namespace {

/// In rubies; a nest without a price is open from the start.
constexpr int NestPrices[Hatching::NestCount] = {0, 100, 250, 0, 0, 0};

} // namespace

ViewIncubator::ViewIncubator()
{
    HelpKey = "Help.Incubator";
    for (int index = 0; index < Hatching::NestCount; ++index) {
        InitializeNest(index);
        nests_.Append(new EggNest(*Hatching::Record(index), NestPrices[index]));
    }
}

void ViewIncubator::InitializeNest(int index)
{
    std::optional<Nest>& record = Hatching::Record(index);
    if (!record)
        record.emplace().enabled = NestPrices[index] == 0;
}

} // namespace corvana
