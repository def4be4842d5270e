/*
 * Takes snapshots of a built station's machines and plates, and finds a station by its id. Both
 * listings read the components afresh at each call and skip what is not in use, so an index into a
 * result need not fit `machines` or `plates`.
 */
#include "scenes/kitchens/Kitchen.h"

#include "kitchen/cookers/Lockable.h"
#include "kitchen/machine/Machine.h"
#include "kitchen/plates/YakitoriServePlateController.h"
#include "kitchen/spouts/Spouts.h"

namespace sizzlyn {
namespace {

using Spot = BuiltStation::Spot;

Spot SpotOf(Vec3 position, int dish) {
    return {position, dish ? MachineStates::Completed : MachineStates::Standby, dish, 0};
}

Spot SpotOf(Vec3 position, const Food* food) {
    return SpotOf(position, food ? food->FoodId() : 0);
}

bool IsInUse(const Machine& machine) {
    const auto* lockable = dynamic_cast<const Lockable*>(&machine);
    // A machine that is not `Lockable` counts as unlocked.
    return machine.Owner().IsActive() && (!lockable || lockable->isUnlock);
}

}  // namespace

std::vector<Spot> BuiltStation::SlotsInUse() const {
    std::vector<Spot> spots;
    for (const Machine* machine : machines) {
        if (!IsInUse(*machine)) continue;
        // A machine in standby reports 0, whatever `HeldFoodId` returns.
        const int dish = machine->IsMachineStandby() ? 0 : machine->HeldFoodId();
        spots.push_back({machine->TapPosition(), machine->State(), dish, machine->TimeRemain()});
    }
    return spots;
}

std::vector<Spot> BuiltStation::PlatesInUse() const {
    std::vector<Spot> spots;
    // Bins and dispensers have no machine id to look up a count by, so they end here.
    if (!root->IsActive() || !plan->IsUpgradable()) return spots;

    const int count = Equipment::MachineCount(plan->id);
    if (plan->kind == StationKind::WineMachine) {
        for (int i = 0; i < count; ++i) spots.push_back(SpotOf(TapPosition(), Get<WineMachine>().foods.at(i)));
    } else if (plan->kind == StationKind::YakitoriMachineController) {
        const auto& tray = Get<YakitoriServePlateController>();
        for (int i = 0; i < count; ++i) spots.push_back(SpotOf(tray.TapPosition(), tray.YakiFoods.at(i)));
    } else if (plan->kind == StationKind::PizzaPlateController) {
        // Assembly plates are found in `machines`, not in `plates`, and can be locked one by one.
        for (const Machine* plate : machines)
            if (IsInUse(*plate)) spots.push_back(SpotOf(plate->TapPosition(), plate->HeldFoodId()));
    } else {
        for (const ServePlateController* plate : plates)
            if (plate->Owner().IsActive()) spots.push_back(SpotOf(plate->TapPosition(), plate->HeldFood()));
    }
    return spots;
}

const BuiltStation& Kitchen::Station(int id) const {
    // `plan.Station` returns a reference into `plan.stations`, so the subtraction gives its index
    // there. This holds only while both vectors have the same order; `at` throws where `stations`
    // is shorter.
    return stations.at(&plan.Station(id) - plan.stations.data());
}

}  // namespace sizzlyn
