/*
 * Scripts four walk-throughs as coroutines: show the order, start or load the machine, and serve
 * from the plate. Each step is awaited, so the next does not begin before it has finished. The
 * wait before serving is worked out by CookWait from the machine's id.
 */
#include "tutorials/walkthroughs/BatchTutorials.h"

namespace sizzlyn {

Routine OrangeMachineTutorial::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Start("OnClickMachineTut", 0.1, machine, servePlate);
    co_await Serve("OnClickFoodTut", CookWait(machine->id, 0.25), servePlate);
}

Routine IceCreamTutorialController::Steps() {
    // The dish id that goes into the first-time report.
    constexpr int ICE_CREAM = 3112;

    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Start("OnClickIceCreamMachineTut", 0.1, iceCreamMachine, servePlate);
    co_await Serve("OnClickIceCreamTut", CookWait(iceCreamMachine->id, 0.25), servePlate);
    ReportNewDish(ICE_CREAM);
}

Routine YakitoriTutorialController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    // The machine loaded is the first one of the bin, but the wait below goes by machineId, so the
    // two have to belong together.
    co_await Load("OnClickHolderTut", 0.1, ingredientHolder, ingredientHolder->machines.at(0));
    co_await Serve("OnClickFoodTut", CookWait(machineId, 0.25), servePlate);
}

Routine CheeseCakeTutController::Steps() {
    co_await ShowOrder("OnClickOrderTut", 1);
    co_await Load("OnClickHolderTut", 0.25, ingredientHolder, machine);
    // Adds 0.3 to the result of CookWait, which the other walk-throughs use as it is.
    co_await Serve("OnClickFoodTut", CookWait(machine->id, 0.1) + 0.3, servePlate);
}

}  // namespace sizzlyn
