#include "base/Semaphore.h"

namespace corvana {

Task<Semaphore::Slot> Semaphore::Acquire()
{
    const TaskSource<Slot> turn;
    queue_->waiting.push_back(turn);
    if (!queue_->held)
        PassOn(queue_);
    return turn.Result();
}

void Semaphore::PassOn(const std::shared_ptr<Queue>& queue)
{
    queue->held = !queue->waiting.empty();
    if (!queue->held)
        return;
    const TaskSource<Slot> next = queue->waiting.front();
    queue->waiting.pop_front();
    // A slot can outlive the semaphore, in a coroutine that is destroyed along with their common owner.
    next.Finish(Slot(queue.get(), [weak = std::weak_ptr(queue)](const void*) {
        if (const auto alive = weak.lock())
            PassOn(alive);
    }));
}

} // namespace corvana
