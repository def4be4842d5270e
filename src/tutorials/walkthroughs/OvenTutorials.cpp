#include "tutorials/walkthroughs/OvenTutorials.h"

namespace sizzlyn {
namespace {

constexpr std::string_view SERVE_FROM_MACHINE = "tut_serve_from_machine";

}  // namespace

Routine PizzaMachineTutorialController::Steps() {
    constexpr int OVEN = 1700;

    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Say("OnClickToppingTut", 0.25, Task("tut_topping", ingredientTopping->foodId, *ingredientTopping));
    ingredientTopping->AddIngredient();
    pizzaHolder->PizzaHolderTut();
    co_await Say("OnClickHolderTut", 0.25, Task("tut_bake", OVEN, *pizzaPlate));
    pizzaPlate->PizzaTut();
    co_await Unload("OnClickMachineTut", CookWait(OVEN, 0.1) + 0.1, pizzaMachine, SERVE_FROM_MACHINE);
}

Routine BaseMachineTutController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickHolderTut", 0.25, *ingredientHolderChicken);
    co_await Unload("OnClickMachineTut", CookWait(machineChicken->id, 0.1), machineChicken, SERVE_FROM_MACHINE);
}

Routine HauChickenTutController::Steps() {
    co_await BaseMachineTutController::Steps();
    co_await ShowNextOrder("OnClickOrderTut_2", 5.5, customerController);
    co_await Load("OnClickHolderTut_2", 0.2, *ingredientHolderHau);
    co_await Unload("OnClickMachineTut_2", CookWait(machineHau->id, 0.3), machineHau, SERVE_FROM_MACHINE);
}

}  // namespace sizzlyn
