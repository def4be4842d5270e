#pragma once

#include <span>
#include <vector>

#include "scenes/kitchens/KitchenPlan.h"

namespace sizzlyn {

class Classroom;

/// How one class of walk-through is attached to a kitchen: which dishes it can show, and where their stations go.
struct Lesson {
    using DishTest = bool (*)(const KitchenPlan& plan, const Recipe& dish);

    /// One for each dish that it shows.
    std::vector<DishTest> dishes;
    void (*attach)(const Classroom& room, std::span<const Recipe> dishes);
};

namespace Lessons {

extern const Lesson FIRST_PLAY, COMBO, ICE_CREAM_BOOSTER, PUDDING;
extern const Lesson BASIC, HOT_DOG, APPLE_PIE, FOIE_GRAS, KING_CRAB, BURGER, PIZZA;
extern const Lesson TAP_STARTED, ICE_CREAM, BIN_FED, CHEESECAKE;
/// These show two dishes.
extern const Lesson STEAMERS, GRILL_AND_DRINK, CAKE_AND_MOUSSE, MAIN_AND_SIDE;

}  // namespace Lessons

}  // namespace sizzlyn
