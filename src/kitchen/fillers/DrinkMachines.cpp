/*
 * Restarts drink machines by themselves while a cup is empty, and adapts the pictures and the
 * restart rule of single machines.
 */
#include "kitchen/fillers/DrinkMachines.h"

namespace sizzlyn {

void DrinkMachine::SetUp() {
    PlateFiller::SetUp();
    StartRoutine(FillNextFrame());
}

void DrinkMachine::Step() {
    if (!IsMachineStandby()) {
        PlateFiller::Step();
    } else if (FirstEmptyPlate()) {
        FillIngredent();
    }
}

void SodaMachineController::SetUp() {
    DrinkMachine::SetUp();
    ShowLevel(machineBodyCoc, machineBodiesCoc, Equipment::MachineLevel(id));
    machineBodyCoc->SetEnabled(false);
}

void SodaMachineController::Step() {
    if (state == MachineStates::Working && plates.front()->IsEmpty()) machineBodyCoc->SetEnabled(true);
    DrinkMachine::Step();
}

void SodaMachineController::OnWorkBegun() {
    // Undoes the pause from OnWorkDone, so that the working loop can move again.
    animationController->Resume();
    DrinkMachine::OnWorkBegun();
}

void SodaMachineController::OnWorkDone() {
    animationController->Pause();
    machineBodyCoc->SetEnabled(false);
}

bool PizzaCocktailMachineController::FillIngredent() {
    // During the work the call below refuses and returns false, so this line alone is what begins
    // the round again.
    timeRemain = workDuration;
    return DrinkMachine::FillIngredent();
}

void KachangMachine::Play(Cue cue) const {
    DrinkMachine::Play(cue);
    machineBodyAnimation->Play({cue.name});
}

}  // namespace sizzlyn
