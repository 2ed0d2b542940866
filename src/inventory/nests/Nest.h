#pragma once

#include "base/DateTime.h"

namespace corvana {

/// One of the incubator's six nests.
struct Nest {
    int ID = 0; ///< The egg's catalogue ID (not its item code); 0 when the nest is empty.
    DateTime hatchingTime;
    bool enabled = false;

    static void Fields(auto& self, auto&& field)
    {
        field("ID", self.ID);
        field("hatchingTime", self.hatchingTime);
        field("enabled", self.enabled);
    }
};

} // namespace corvana
