#include "kitchen/cookers/PizzaMachine.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "kitchen/trash/TrashBin.h"

namespace sizzlyn {

bool PizzaMachine::FillIngredent() {
    const auto kind = std::ranges::find(cookableFoodIds, activeFoodId);
    if (!IsMachineStandby() || kind == cookableFoodIds.end()) return false;
    animationController->SetLevelSkin(static_cast<int>(kind - cookableFoodIds.begin()) + 1);
    return TimedCooker::FillIngredent();
}

void PizzaMachine::Step() {
    const bool wasBaking = state == MachineStates::Working;
    TimedCooker::Step();
    // The booster gets one try, as the pizza comes out. After that it waits for a tap.
    if (wasBaking) AutoServe();
}

void PizzaMachine::Discard() {
    if (auto* bin = Find<TrashBinController>()) bin->TossTrash(activeFoodId);
}

}  // namespace sizzlyn
