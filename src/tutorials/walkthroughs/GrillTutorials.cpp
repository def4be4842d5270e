/*
 * Scripts two grill orders: the bun goes on the plate first, the meat is cooked and joins it, and
 * only then is the plate served.
 */
#include "tutorials/walkthroughs/GrillTutorials.h"

namespace sizzlyn {

Routine BurgerTutorialController::Steps() {
    constexpr int BURGER = 2106;

    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Dispense("OnClickBunTut", 0.25, bunMachine, servePlate);
    co_await Load("OnClickSteakTut", 0.25, steakHolder, steakMachine);
    co_await Unload("OnClickSteakMachineTut", Equipment::WorkTime(steakMachine->id) + 0.1, steakMachine, servePlate);
    co_await Serve("OnClickBurgerTut", 0.25, servePlate);
    // Reached only if no step has failed, since an exception leaves the routine before this line.
    ReportNewDish(BURGER);
}

Routine MachineTutorialRestaurant10::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Dispense("OnClickBunTut", 0.25, bunMachine, kebabServePlate);
    co_await Load("OnClickGrillPorkHolderTut", 0.25, GrillporkHolder, grillPorkMachine);
    co_await Unload("OnClickGrillPorkMachineTut", Equipment::WorkTime(grillPorkMachine->id) + 0.1, grillPorkMachine,
                    kebabServePlate);
    co_await Serve("OnGrillPorkFoodTut", 0.25, kebabServePlate);
    co_await ShowNextOrder("OnClickOrderMatchaTut", 5, customerController);
    co_await Start("OnClickMachineTut", 0.2, matchaMachine, matchaServePlate);
    // Unlike the wait for the grill, this one drops to 0.2 s under instant cook.
    co_await Serve("OnClickMatchaFoodTut", CookWait(matchaMachine->id, 0.3), matchaServePlate);
}

}  // namespace sizzlyn
