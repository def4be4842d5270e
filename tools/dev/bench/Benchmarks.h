#pragma once

#include <string>
#include <vector>

#include "tools/driver/Driver.h"

namespace sizzlyn {

/// One line of `sizzlyn-dev bench`.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    /// What it should be, in words; empty when nothing is asked of it.
    std::string target;
    bool isMet = true;
};

using Benchmark = std::vector<Figure>(const DriverOptions& options);

/// The game's logic alone, in the last restaurant's last level.
Benchmark BenchLevelWithoutDrawing;

inline constexpr auto BENCHMARKS = {
    BenchLevelWithoutDrawing,
};

}  // namespace sizzlyn
