#pragma once

#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace corvana {

/// The game's dice.
class RandomUtils {
public:
    /// From `minValue` up to, but not including, `maxValue`.
    static int GetRandomNumber(int minValue, int maxValue);
    /// From 0 up to, but not including, 1.
    static double GetRandomNumber();

    /// One element of an array or vector. Throws std::invalid_argument when there is none.
    template <class Values>
    static auto Choice(const Values& values)
    {
        if (std::empty(values))
            throw std::invalid_argument("At least one value must be provided.");
        return *std::next(std::begin(values), GetRandomNumber(0, static_cast<int>(std::size(values))));
    }

    template <class T>
    static T Choice(std::initializer_list<T> values)
    {
        return Choice<std::initializer_list<T>>(values);
    }
};

/// Picks from lists.
class ListExtensions {
public:
    /// Throws std::logic_error for an empty list.
    template <class List>
    static auto GetRandomElement(const List& list)
    {
        if (std::empty(list))
            throw std::logic_error("The list is empty.");
        return RandomUtils::Choice(list);
    }
};

} // namespace corvana
