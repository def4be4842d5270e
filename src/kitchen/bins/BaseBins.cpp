/*
 * Plays the click of a tapped bin, then offers its ingredient to the machines in list order until
 * one accepts.
 */
#include "kitchen/bins/BaseBins.h"

#include "foundation/ui/AudioController.h"
#include "kitchen/cookers/HauChickenMachineController.h"
#include "kitchen/cookers/PlateCookers.h"

namespace sizzlyn {

void BaseBin::Deliver() {
    PlaySfx(clickAudio);
    Feed();
}

void IngredientHolder::Feed() {
    // The test does the work: `FillIngredent` fills the machine and returns true, which ends the
    // search, so one tap feeds at most one machine.
    FirstActive(machines, [](Machine& machine) { return machine.FillIngredent(); });
}

void IngredientHauChicken::Feed() {
    for (HauChickenMachineController* steamer : machines)
        if (steamer->IsUnlock() && steamer->StoreCookedFood(id)) return;
}

void IngredientKingCrabController::Feed() {
    for (CrabMachineLevelController* machine : machines)
        if (machine->isUnlock && machine->FillIngredent()) return;
}

}  // namespace sizzlyn
