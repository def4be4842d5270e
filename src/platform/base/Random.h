#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace sizzlyn {

/// Game randomness. One seed gives the same draws with every compiler and standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    std::uint64_t state;
};

}  // namespace sizzlyn
