#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

/// The ids of a sample kitchen.
namespace Sample {

inline constexpr int BASE = 900, TOPPING = 1, SECOND_TOPPING = 2;
inline constexpr int MACHINE = 950, PLATES = 951;
inline constexpr float WORK_TIME = 3;

}  // namespace Sample

/// The smallest kitchen around one machine of that kind, with whatever feeds it and takes from it. It borrows the
/// cafe's pictures.
KitchenPlan SampleKitchen(StationKind machine);
/// One for every kind of machine, and between them every kind of bin and plate.
std::vector<KitchenPlan> AllSampleKitchens();
/// Names a sample by the kind of its machine, and a restaurant by its scene.
std::string NameOf(const KitchenPlan& plan);

inline void PrintTo(const KitchenPlan& plan, std::ostream* out) {
    *out << NameOf(plan);
}

}  // namespace sizzlyn
