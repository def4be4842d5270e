#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Driver.h"

namespace sizzlyn {

struct KitchenPlan;

/// One line of `sizzlyn-dev bench`.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    /// The same figure of a bare loop that draws a backdrop and 150 sprites, where it is measured beside one.
    std::optional<double> bare;
    /// What it should be, in words; empty when nothing is asked of it.
    std::string target;
    bool isMet = true;
};

using Benchmark = std::vector<Figure>(const DriverOptions& options);

/// The game's logic alone, in the last restaurant's last level.
Benchmark BenchLevelWithoutDrawing;
/// The game in a window of the display, beside the bare loop: frames, launch, memory, art and a minimised window.
Benchmark BenchInWindow;

inline constexpr auto BENCHMARKS = {
    BenchLevelWithoutDrawing,
    BenchInWindow,
};

/// The last main restaurant, whose last level is the busiest.
const KitchenPlan& BusiestKitchen();

/// Measures one scene of the game in a window of the display, printing for `BenchInWindow` to read: "kitchen", "map"
/// or "tour".
void RunInWindow(std::string_view scene, DriverOptions options);

}  // namespace sizzlyn
