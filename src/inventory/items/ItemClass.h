#pragma once

namespace corvana {

/// An item's rarity. Legendary ranks below Epic; sorting and the merge ladder follow this order.
enum class ItemClass { Common, Rare, Legendary, Epic, Mythical, None = 10 };

} // namespace corvana
