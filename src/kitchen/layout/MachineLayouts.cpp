/*
 * Reads unlock counts and upgrade levels from `Equipment` as the scene starts, and shows, hides or
 * locks the scene's prebuilt machines, plates, bodies and covers to match. The groups take their
 * count from the id of their first machine, so the machines of one group are expected to share it.
 * After that, the code that still runs is the tap, which `ServeFromFirst` handles.
 */
#include "kitchen/layout/MachineLayouts.h"

#include "kitchen/cookers/HauChickenMachineController.h"
#include "kitchen/cookers/PlateCookers.h"
#include "kitchen/plates/ServePlateController.h"

namespace sizzlyn {
namespace {

int CountInUse(const std::vector<Ref<Machine>>& group) {
    return Equipment::CountInUse(group.at(0)->id);
}

// With three locks and two machines in use, locks 0 and 1 go off and lock 2 stays on. The empty
// check comes first because `CountInUse` throws on an empty group.
void CoverUnused(const std::vector<Ref<Machine>>& group, const std::vector<Ref<Object>>& locks) {
    if (group.empty()) return;
    for (int i = 0; i < std::ssize(locks); ++i) locks[i]->SetActive(i >= CountInUse(group));
}

}  // namespace

void ServeFromFirst(const std::vector<Ref<Machine>>& machines, int count) {
    for (int i = 0; i < count && i < std::ssize(machines); ++i)
        if (machines[i]->ServeFood()) return;
}

void MultiMachineController::OnCreate() {
    ShowFirst(machines, CountInUse(machines));
    machineLevel = Equipment::MachineLevel(machines.front()->id);
    // Levels count from 1, so level 1 turns on entry 0. A level of 0, or one beyond the list,
    // throws.
    if (!machineColliders.empty()) machineColliders.at(machineLevel - 1)->SetActive(true);
}

void MultiMisoMachine::OnCreate() {
    MultiMachineController::OnCreate();
    ShowFirst(plates, CountInUse(machines));
}

template <class Cooker>
void LockLayout<Cooker>::OnCreate() {
    const int count = Equipment::CountInUse(machineId);
    for (int i = 0; i < std::ssize(machines); ++i) {
        machines[i]->SetInUse(i < count);
        machines[i]->tapArea->SetEnabled(i < count);
    }
}

// The template's body is in this file, so a layout for another cooker needs its own line here to
// link.
template class LockLayout<HauChickenMachineController>;
template class LockLayout<CrabMachineLevelController>;

void ApplePieMachineLevel::OnStart() {
    ShowFirst(machine, Equipment::CountInUse(id));
    ShowOnly(bodyMachine, Equipment::MachineLevel(id));
}

void GrillMachineController::OnStart() {
    CoverUnused(sausageMachines, sausageLocks);
    CoverUnused(steakMachines, steakLocks);
}

void CrepeMachineSpriteController::OnStart() {
    ShowFirst(crepeMachines, CountInUse(crepeMachines));
    ShowOnly(crepeSprites, CountInUse(crepeMachines));
}

void CroissantMachineSpriteController::OnStart() {
    ShowFirst(croissantMachines, CountInUse(croissantMachines));
    CoverUnused(croissantMachines, crepeLockSprites);
}

}  // namespace sizzlyn
