#pragma once

#include "base/Task.h"

#include <deque>
#include <memory>

namespace corvana {

/// Lets one task at a time through, in the order of arrival: `const auto slot = co_await semaphore.Acquire();`
class Semaphore {
public:
    /// The turn lasts until the last copy of its slot is gone.
    using Slot = std::shared_ptr<const void>;

    Task<Slot> Acquire();
    bool IsHeld() const { return queue_->held; }

private:
    struct Queue {
        bool held = false;
        std::deque<TaskSource<Slot>> waiting;
    };

    static void PassOn(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace corvana
