#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace corvana {

/// A map that keeps its keys in the order in which they were first added, for the few lists whose saved order tells
/// what came first. It is made for a few dozen keys, which a linear search finds fastest.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    /// Adds the key at the end when it is new.
    Value& operator[](const Key& key)
    {
        if (auto found = std::ranges::find(entries_, key, &value_type::first); found != entries_.end())
            return found->second;
        return entries_.emplace_back(key, Value{}).second;
    }

    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
};

} // namespace corvana
