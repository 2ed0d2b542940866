#pragma once

#include <QObject>

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

namespace corvana {

template <class T = void>
class Task;

namespace detail {

class Coroutine;

/// What a task, whoever finishes it, and whoever waits for it have in common.
struct TaskState {
    enum class Stage { Running, Finished, Cancelled };

    Stage stage = Stage::Running;
    std::exception_ptr error;
    Coroutine* waiter = nullptr;

    /// Logs an error that nobody looked at.
    ~TaskState();
    /// Resumes the waiter, or cancels it too.
    void End(Stage end);
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The part of a coroutine's promise that ties it to its owner.
class Coroutine {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { state_->error = std::current_exception(); }

    void WaitFor(std::shared_ptr<TaskState> awaited, std::coroutine_handle<> handle);
    void Resume();
    void Cancel();

protected:
    Coroutine(std::shared_ptr<TaskState> state, const QObject* owner);
    /// Ends the task. By now the coroutine's locals are gone, so the waiter finds their locks released.
    ~Coroutine();

    static const QObject* OwnerAmong() { return nullptr; }

    template <class First, class... Rest>
    static const QObject* OwnerAmong(First& first, Rest&...)
    {
        if constexpr (std::convertible_to<First*, const QObject*>)
            return &first;
        else if constexpr (std::convertible_to<First&, const QObject*>)
            return first;
        else
            return nullptr;
    }

    std::shared_ptr<TaskState> state_;

private:
    std::shared_ptr<TaskState> awaited_;
    std::coroutine_handle<> handle_;
    QMetaObject::Connection ownerWatch_;
    bool cancelled_ = false;
    bool returned_ = false;
};

template <class T>
struct Returning : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<TaskResult<T>&>(*state_).value = std::move(value); }
};

template <>
struct Returning<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() {}
};

} // namespace detail

/// Work that goes on later, on the main thread. It starts at once, and may be awaited once or simply dropped.
///
/// A coroutine belongs to the QObject whose member it is, or else to the one that is its first argument. When that
/// owner dies the coroutine is destroyed where it waits, and so is a coroutine that was waiting for it.
template <class T>
class Task {
public:
    struct promise_type : detail::Returning<T> {
        template <class... Arguments>
        promise_type(Arguments&... arguments)
            : detail::Returning<T>(std::make_shared<detail::TaskResult<T>>(),
                                   detail::Coroutine::OwnerAmong(arguments...))
        {
        }

        Task get_return_object() { return Task(std::static_pointer_cast<detail::TaskResult<T>>(this->state_)); }
    };

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

    bool IsRunning() const { return state_->stage == detail::TaskState::Stage::Running; }
    bool IsFinished() const { return state_->stage == detail::TaskState::Stage::Finished; }

    /// The outcome of a finished task.
    T Value() const
    {
        Q_ASSERT(IsFinished());
        if (state_->error)
            std::rethrow_exception(std::exchange(state_->error, nullptr));
        if constexpr (!std::is_void_v<T>)
            return std::move(*state_->value);
    }

    bool await_ready() const { return IsFinished(); }
    T await_resume() const { return Value(); }

    template <std::derived_from<detail::Coroutine> Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const
    {
        handle.promise().WaitFor(state_, handle);
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state_;
};

/// Finishes a task from a callback. Copies share the task; when the last one goes unused, the task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> Result() const { return Task<T>(shared_->state); }
    bool IsAwaited() const { return shared_->state->waiter != nullptr; }

    /// Only the first call counts.
    template <class... Value>
    void Finish(Value&&... value) const
    {
        const auto state = shared_->state;
        if (state->stage != detail::TaskState::Stage::Running)
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->End(detail::TaskState::Stage::Finished);
    }

private:
    struct Shared {
        std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
        ~Shared() { state->End(detail::TaskState::Stage::Cancelled); }
    };

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace corvana
