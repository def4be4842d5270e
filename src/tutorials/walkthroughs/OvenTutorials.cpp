/*
 * Scripts orders in which the cooker hands over the dish, so each of them ends in ServeFrom and
 * none calls Serve.
 */
#include "tutorials/walkthroughs/OvenTutorials.h"

namespace sizzlyn {

Routine PizzaMachineTutorialController::Steps() {
    constexpr int OVEN = 1700;

    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Say("OnClickToppingTut", 0.25,
                 Task("tut_topping", ingredientTopping->foodId, *ingredientTopping, *pizzaPlate));
    ingredientTopping->AddIngredient();
    pizzaHolder->PizzaHolderTut();
    co_await Say("OnClickHolderTut", 0.25, Task("tut_bake", OVEN, *pizzaPlate, *pizzaMachine));
    pizzaPlate->PizzaTut();
    // The work time is looked up by OVEN, and a second 0.1 s is added: 6 s of work gives a wait of
    // 6.2 s, and instant cook gives 0.2 + 0.1 = 0.3 s.
    co_await ServeFrom("OnClickMachineTut", CookWait(OVEN, 0.1) + 0.1, pizzaMachine);
}

Routine BaseMachineTutController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickHolderTut", 0.25, ingredientHolderChicken, machineChicken);
    co_await ServeFrom("OnClickMachineTut", CookWait(machineChicken->id, 0.1), machineChicken);
}

// The second customer is brought in only after the base class's whole order has been awaited.
Routine HauChickenTutController::Steps() {
    co_await BaseMachineTutController::Steps();
    co_await ShowNextOrder("OnClickOrderTut_2", 5.5, customerController);
    co_await Load("OnClickHolderTut_2", 0.2, ingredientHolderHau, machineHau);
    co_await ServeFrom("OnClickMachineTut_2", CookWait(machineHau->id, 0.3), machineHau);
}

}  // namespace sizzlyn
