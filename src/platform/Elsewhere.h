#pragma once

#include "base/Task.h"

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace corvana {

/// Work too long for a frame, such as writing out a save, done while the game goes on. Jobs run on one thread for
/// each Platform, one after another in the order they were given, and the Platform waits for them when it goes.
///
///     const Task<QByteArray> packing = Elsewhere::Run([text] { return GZip::Compress(text.toUtf8()); });
///     const QByteArray packed = co_await packing;
///
/// A job gets copies of what it needs: it must touch nothing that the main thread may change meanwhile. It must log
/// nothing either; whatever it has to say goes back with its value. An exception that it throws is thrown again where
/// it is awaited.
class Elsewhere {
public:
    template <class Work>
    static Task<std::invoke_result_t<Work>> Run(Work work)
    {
        using Value = std::invoke_result_t<Work>;
        static_assert(!std::is_void_v<Value>, "A job gives a value back.");
        struct Outcome {
            std::optional<Value> value;
            std::exception_ptr error;
        };
        auto outcome = std::make_shared<Outcome>();
        const Task<> done = Start([work = std::move(work), outcome]() mutable {
            try {
                outcome->value.emplace(work());
            } catch (...) {
                outcome->error = std::current_exception();
            }
        });
        co_await done;
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        co_return std::move(*outcome->value);
    }

    /// Jobs given and not yet back on the main thread.
    static int Pending();

private:
    /// Ends on the main thread once the job has run.
    static Task<> Start(std::function<void()> job);
};

} // namespace corvana
