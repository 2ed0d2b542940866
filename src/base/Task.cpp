/*
 * Runs the waiting side of coroutines. A coroutine that awaits registers as the waiter of the
 * other task's state; End on that state then resumes or cancels it. A coroutine ends its own state
 * from its destructor, so results and cancellations pass up the chain of waiters.
 */
#include "base/Task.h"

#include "base/Log.h"

namespace corvana::detail {

TaskState::~TaskState()
{
    // Value() takes the error out when it rethrows, so one still here was never seen.
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Error(QString("A task failed: ") + exception.what());
    } catch (...) {
        Log::Error("A task failed.");
    }
}

void TaskState::End(Stage end)
{
    // Only the first end counts: a TaskSource that has finished its task still calls End when its
    // last copy goes.
    if (stage != Stage::Running)
        return;
    stage = end;
    if (!waiter)
        return;
    if (end == Stage::Finished)
        waiter->Resume();
    else
        waiter->Cancel();
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state, const QObject* owner) : state_(std::move(state))
{
    if (owner)
        ownerWatch_ = QObject::connect(owner, &QObject::destroyed, [this] { Cancel(); });
}

Coroutine::~Coroutine()
{
    QObject::disconnect(ownerWatch_);
    if (awaited_)
        awaited_->waiter = nullptr;
    state_->End(returned_ ? TaskState::Stage::Finished : TaskState::Stage::Cancelled);
}

std::suspend_never Coroutine::final_suspend() noexcept
{
    // Not suspending here destroys the frame at once, and the flag tells the destructor that this
    // was no cancellation. A coroutine that threw gets here too and counts as finished, with its
    // error stored.
    returned_ = true;
    return {};
}

void Coroutine::WaitFor(std::shared_ptr<TaskState> awaited, std::coroutine_handle<> handle)
{
    if (cancelled_ || awaited->stage == TaskState::Stage::Cancelled) {
        handle.destroy();
        return;
    }
    Q_ASSERT(!awaited->waiter);
    awaited_ = std::move(awaited);
    awaited_->waiter = this;
    handle_ = handle;
}

void Coroutine::Resume()
{
    // Both members are cleared before resuming, because the coroutine may wait again or be
    // destroyed during the call.
    std::exchange(awaited_, nullptr)->waiter = nullptr;
    std::exchange(handle_, nullptr).resume();
}

void Coroutine::Cancel()
{
    // A coroutine that is running right now cannot be destroyed; it ends at its next wait.
    cancelled_ = true;
    if (!handle_)
        return;
    std::exchange(awaited_, nullptr)->waiter = nullptr;
    std::exchange(handle_, nullptr).destroy();
}

} // namespace corvana::detail
