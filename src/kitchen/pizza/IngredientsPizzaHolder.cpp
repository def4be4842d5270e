/*
 * Runs an endless routine that looks for an empty assembly plate, flies a base there and then
 * stores the real one.
 */
#include "kitchen/pizza/IngredientsPizzaHolder.h"

namespace sizzlyn {

void IngredientsPizzaHolder::SetUp() {
    Dispenser::SetUp();
    StartRoutine(AutoGiveBun());
}

Routine IngredientsPizzaHolder::AutoGiveBun() {
    // The real base appears a little before its stand-in has landed.
    constexpr float SECONDS_TO_BASE = 0.3f, SECONDS_AFTER_BASE = 0.2f;

    co_await NextFrame();
    for (;;) {
        if (const Ref<PizzaPlateController> plate = FirstEmptyPlate()) {
            FlyBase(plate->Position(), 1);
            co_await Seconds(SECONDS_TO_BASE);
            plate->StoreCookedFood(foodId);
            co_await Seconds(SECONDS_AFTER_BASE);
        }
        // Outside the `if`, so that the loop also yields when no plate is empty.
        co_await Seconds(REST_SECONDS);
    }
}

}  // namespace sizzlyn
