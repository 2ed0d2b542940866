#pragma once

namespace corvana {

/// Whether the expedition is at home, on its way, or back and not yet claimed.
enum class ExpeditionStatusEum { Waiting, Travel, EndTravel };

} // namespace corvana
