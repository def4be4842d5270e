#pragma once

#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// One thing that a player does on the way to serving a dish.
struct MethodStep {
    enum class Verb {
        Tap,      ///< Tap the bin, the dispenser or the machine itself.
        Await,    ///< Wait until the dish lies on one of the station's plates.
        Collect,  ///< Wait until one of the station's slots is `Completed`, and tap that slot.
        Send,     ///< Tap the assembly plate that holds the dish.
        Serve,    ///< Tap what holds the dish, once it is ready: a plate, a slot, or a spout's machine.
    };

    Verb verb{};
    int station = 0;
    /// The id of the dish as far as it has come once this step is done.
    int dish = 0;

    bool operator==(const MethodStep&) const = default;
};

/// How a recipe is made and served, starting from an empty kitchen.
std::vector<MethodStep> MethodOf(const KitchenPlan& plan, const Recipe& recipe);
/// The station on whose plates a dish with this base is put together, or else the machine that holds it.
const StationPlan& HolderOf(const KitchenPlan& plan, int baseId);

}  // namespace sizzlyn
