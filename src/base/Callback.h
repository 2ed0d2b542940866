#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace corvana {

/// A list of listeners. Each names its owner, and is no longer called once that owner is gone.
template <class... Args>
class Callback {
public:
    using Action = std::function<void(Args...)>;

    void Add(const QObject* owner, Action action)
    {
        Q_ASSERT(owner);
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        if (action)
            listeners_.push_back(std::make_shared<const Listener>(Listener{owner, std::move(action)}));
    }

    /// Makes `action` the only listener.
    void Set(const QObject* owner, Action action)
    {
        Clear();
        Add(owner, std::move(action));
    }

    void Remove(const QObject* owner)
    {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener->owner == owner; });
    }

    void Clear() { listeners_.clear(); }

    /// Hands the listeners over and leaves this list empty, for actions that must run at most once.
    [[nodiscard]] Callback Take() { return std::exchange(*this, {}); }

    explicit operator bool() const
    {
        return std::ranges::any_of(listeners_, [](const auto& listener) { return !listener->owner.isNull(); });
    }

    /// Calls those who listened when the call began; they may change or destroy the list meanwhile.
    void operator()(Args... args) const
    {
        for (const auto listeners = listeners_; const auto& listener : listeners) {
            if (listener->owner)
                listener->action(args...);
        }
    }

private:
    struct Listener {
        QPointer<const QObject> owner;
        Action action;
    };

    std::vector<std::shared_ptr<const Listener>> listeners_;
};

} // namespace corvana
