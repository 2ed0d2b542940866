#include "inventory/backpack/BackpackItem.h"

namespace corvana {

void BackpackItem::OpenDialog() {}

} // namespace corvana
