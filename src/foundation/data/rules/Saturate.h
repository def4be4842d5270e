#pragma once

#include <algorithm>
#include <limits>

namespace sizzlyn {

/// Truncates to an int, stopping at the ends of its range. For sums of what a save or a remote table holds, which may
/// be anything.
constexpr int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

constexpr int SaturatingAdd(int value, double amount) {
    return Saturate(value + amount);
}

}  // namespace sizzlyn
